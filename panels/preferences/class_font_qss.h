#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QWidget;

// The application font as font.qss holds it: one rule for every object,
//   QObject{font: [75 ][italic ]<size>pt "<family>";[text-decoration: ...;]}
// written when the user picks a font and read back to show it. Made on the
// stack around each use; the file is the state.
class class_font_qss : public QObject
{
    Q_OBJECT

public:
    explicit class_font_qss(QWidget* parent);
    explicit class_font_qss(QObject* parent = nullptr);

    // The file text for font.
    QString get_font_content(const QFont& font);
    // Replaces the file by the rule for font; false, with the file as it was,
    // when it cannot be written.
    bool save_font(const QFont& font);
    // The font the file holds, over the application's default font; that
    // default alone when the file does not open.
    QFont get_default_font_content();
    // The settings page's text for font: family, style and size.
    static QString get_font_description(const QFont& font);
    QString get_current_font_description();

private:
    bool write_content(const QString& content);
};
