#pragma once

#include <QString>

// The all-users start-up folder: shortcuts to programs that start when any
// user logs on.
class class_startup_folder
{
public:
    virtual ~class_startup_folder() = default;
    // A shortcut named title that starts target in folder, shown normally.
    virtual bool create_shortcut(const QString& title, const QString& target, const QString& folder,
                                 const QString& description) = 0;
    // Removes the shortcut; one that is not there is no error.
    virtual bool delete_shortcut(const QString& title) = 0;
};
