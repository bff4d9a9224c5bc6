#pragma once

#include "class_startup_folder.h"

#include <QByteArray>

// XDG autostart entries for every user: <root>/etc/xdg/autostart/<title>.desktop.
// An entry is written only when it is missing or says something else, and
// replaces the old one at once.
class class_startup_folder_xdg : public class_startup_folder
{
public:
    explicit class_startup_folder_xdg(const QString& root = QStringLiteral("/"));

    bool create_shortcut(const QString& title, const QString& target, const QString& folder,
                         const QString& description) override;
    bool delete_shortcut(const QString& title) override;

    QString folder() const;
    QString entry_path(const QString& title) const;
    // The desktop entry; empty when the target or folder cannot be written in one.
    static QByteArray entry_text(const QString& title, const QString& target, const QString& folder,
                                 const QString& description);

private:
    QString root;
};
