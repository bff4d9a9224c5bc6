#include "class_hub_tab_bar.h"

#include "class_message_box.h"

#include <QAbstractButton>

class_hub_tab_bar::class_hub_tab_bar(QWidget* parent) : QWidget(parent) {}

void class_hub_tab_bar::slot_content_changed(bool is_changed)
{
    _content_changed = is_changed;
}

void class_hub_tab_bar::add_tab_button(int id, QAbstractButton* button)
{
    buttons.append({id, button});
}

QAbstractButton* class_hub_tab_bar::button(int id) const
{
    for (const tab_button& b : buttons)
        if (b.id == id)
            return b.button;
    return nullptr;
}

void class_hub_tab_bar::check_only(int id)
{
    for (const tab_button& b : buttons)
        b.button->setChecked(false);
    if (QAbstractButton* b = button(id))
        b->setChecked(true);
}

void class_hub_tab_bar::tab_clicked(int id)
{
    if (id == _current_tab) {
        check_only(id);
        return;
    }
    if (!confirm_leave()) {
        if (QAbstractButton* b = button(id))
            b->setChecked(false);
        return;
    }
    check_only(id);
    emit signal_select_panel(id);
    _current_tab = id;
}

bool class_hub_tab_bar::confirm_leave()
{
    if (!_content_changed)
        return true;
    class_message_box box(leave_title(), leave_text(), QMessageBox::Ok | QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok)
        return false;
    emit signal_content_changed(false);
    _content_changed = false;
    emit signal_remove_dirty();
    return true;
}
