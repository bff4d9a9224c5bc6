#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// A window laid out for the design's texts may need more room for another
// language's or for a larger font's. Such a window grows, and never shrinks,
// until the widgets of its layout have the room they ask for: a size the
// design gives a widget is its smallest, not a limit that cuts its text (a
// layout otherwise takes an explicit minimum size as the whole minimum), and
// wrapped texts get the height their width needs.
class class_window_fit : public QObject
{
    Q_OBJECT

public:
    // Grows window now; a window already shown keeps its middle where it was.
    static void grow(QWidget* window);
    // Only the first part of it, for a part of a window whose texts change
    // while it is shown: the minimum sizes the design gives the widgets under
    // root grow to what the widgets ask for (the window's layout does the rest).
    static void honour_needs(QWidget* root);
    // Grows window as it is shown (before it appears) and again whenever its
    // texts or fonts change while it is shown: after a language change, a new
    // style sheet and, when each_layout_change is set, whenever its layout
    // asks for room (a new text in a dialog). A window fitted without
    // each_layout_change (the main window) is grown only as it is shown:
    // afterwards only its widgets' least sizes follow their texts, and the
    // window is never moved for them.
    // A dialog among them is also placed (centre_on_owner) each time it is
    // shown, once it has grown.
    static void keep_fitting(QWidget* window, bool each_layout_change = true);
    // Puts dialog centred on the nearest shown window above it (a hidden
    // controller between them is skipped), else on the program's main window
    // (place_windows_over), else on the screen; whole on that screen, or its
    // top-left corner where it is larger. Returns whether a window was found
    // to centre it on.
    static bool centre_on_owner(QWidget* dialog);
    // For the program's main window: from now on every dialog the program
    // shows, made with a parent or without one, opens centred as
    // centre_on_owner places it; and a modal one opened while another modal
    // window is up is stacked over that one (made transient for it, as long as
    // that one is shown), so that the window that takes the input is the one
    // on top.
    static void place_windows_over(QWidget* main_window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class_window_fit(QWidget* window, bool each_layout_change);
    void grow_later(QWidget* window);
    static void grow_from(QWidget* window, const QSize& before);

    bool each_layout_change;
    bool pending = false;
    QSize fitted_size;
};
