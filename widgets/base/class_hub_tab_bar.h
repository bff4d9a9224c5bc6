#pragma once

#include <QVector>
#include <QWidget>

class QAbstractButton;

// The tab row of a hub (device settings, position settings): which tab is
// current, whether the current tab holds unsaved edits, and the question
// before such a tab is left. A hub's own bar derives from it with its form and
// gives it its buttons; the hub shows the page a chosen tab names.
class class_hub_tab_bar : public QWidget
{
    Q_OBJECT

public:
    explicit class_hub_tab_bar(QWidget* parent = nullptr);

    int current_tab() const { return _current_tab; }
    bool content_changed() const { return _content_changed; }
    // The button of tab id, or none.
    QAbstractButton* button(int id) const;

signals:
    // The user moved to tab id.
    void signal_select_panel(int id);
    // False when the user agreed to leave unsaved edits...
    void signal_content_changed(bool is_changed);
    // ...and right after it, so that the tabs drop them.
    void signal_remove_dirty();

public slots:
    // The current tab's unsaved-edits flag; emits nothing (hubs also clear it
    // directly on a login or connection change).
    void slot_content_changed(bool is_changed);

protected:
    // The tab buttons with their tab ids, in the order they are unchecked.
    void add_tab_button(int id, QAbstractButton* button);
    void set_current_tab(int id) { _current_tab = id; }
    // Unchecks every button in order, then checks the one of id (none when no
    // button has that id).
    void check_only(int id);
    // A click on the button of tab id, which the click has toggled already:
    // the current tab's button stays checked and nothing is emitted; another
    // tab is chosen when confirm_leave() allows it, else its button is
    // unchecked again and the current tab stays. While the question is open
    // only the current tab's button is checked.
    void tab_clicked(int id);
    // True when the current tab may be left: at once without unsaved edits;
    // otherwise the question of leave_title()/leave_text() with Ok and Cancel,
    // and on Ok signal_content_changed(false), the flag cleared, then
    // signal_remove_dirty().
    bool confirm_leave();
    // The question's texts, translated in the derived bar's own context.
    virtual QString leave_title() const = 0;
    virtual QString leave_text() const = 0;

    bool event(QEvent* event) override;

private:
    void refit_later();
    void keep_room_for_checked_tabs();

    struct tab_button
    {
        int id;
        QAbstractButton* button;
    };
    QVector<tab_button> buttons;
    bool _content_changed = false;
    int _current_tab = 0;
    bool refit_pending = false;
};
