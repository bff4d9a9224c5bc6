#include "class_hub_tab_bar.h"

#include "class_message_box.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVariant>

namespace {
const char design_width_property[] = "td_design_min_width";
}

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
    // The click has checked the button already: while the question is open only the
    // current tab is drawn as chosen.
    if (_content_changed)
        check_only(_current_tab);
    if (!confirm_leave()) {
        check_only(_current_tab);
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

bool class_hub_tab_bar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::Show:
    case QEvent::LanguageChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        refit_later();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void class_hub_tab_bar::refit_later()
{
    // New texts (the derived bar sets them after this base has seen the
    // language change) or a new style sheet: measured once all is in force.
    if (refit_pending)
        return;
    refit_pending = true;
    QTimer::singleShot(0, this, [this] {
        refit_pending = false;
        keep_room_for_checked_tabs();
    });
}

void class_hub_tab_bar::keep_room_for_checked_tabs()
{
    // The skins draw the checked tab in bold, which a button's size hint,
    // made with its unchecked font, does not count: each tab keeps room for
    // its text in bold. The form's minimum width stays the smallest.
    for (const tab_button& tab : buttons) {
        auto* b = qobject_cast<QPushButton*>(tab.button);
        if (!b)
            continue;
        b->ensurePolished();
        QVariant design = b->property(design_width_property);
        if (!design.isValid()) {
            design = b->minimumWidth();
            b->setProperty(design_width_property, design);
        }
        b->setMinimumWidth(design.toInt());
        const QSize hint = b->sizeHint();
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = QRect(QPoint(), hint);
        opt.text = b->text();
        const int chrome =
            hint.width() - b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        QFont bold = b->font();
        bold.setBold(true);
        const int text = QFontMetrics(bold).size(Qt::TextShowMnemonic, b->text()).width();
        const int width = qMax(design.toInt(), qMax(hint.width(), chrome + text));
        b->setMinimumWidth(width);
        // What a window's fitting keeps as the smallest (class_window_fit).
        b->setProperty("td_design_minimum_size", QSize(width, b->minimumHeight()));
    }
}
