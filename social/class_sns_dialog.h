#pragma once

#include "class_widget_frameless.h"

#include <QRect>
#include <QUrl>

class QPushButton;
class QWebView;

// What the two sign-in dialogs share: the frameless window with its own
// maximise toggle, the fixed style files of the default skin, and the
// silencing of their web view when they end.
class class_sns_dialog : public class_widget_frameless
{
    Q_OBJECT

public:
    explicit class_sns_dialog(QWidget* parent = nullptr);

    // <program folder>/resource/skin/default/viewer/<file>.
    static QString style_path(const QString& file);
    // Sets the file as widget's style sheet; false when it does not open.
    static bool apply_style(QWidget* widget, const QString& file);
    // Links of a sign-in page are followed only over HTTPS: file:, data: and
    // script links never load in the dialog.
    static bool is_followable(const QUrl& url);

protected:
    // Maximise to the screen's work area, or restore the geometry before.
    void toggle_max(QPushButton* btn_max);
    void restore_if_max(QPushButton* btn_max);
    // Removes every connection from the view, its page and the page's network
    // manager to this dialog and the rest of its form, then stops the load: no
    // page event reaches the dialog after. Connections that Qt made itself (the
    // view's to its page, the style sheet's watch on each widget's end) stay.
    void silence_view(QWebView* view);

    bool is_max;
    QRect normal_rect;
};
