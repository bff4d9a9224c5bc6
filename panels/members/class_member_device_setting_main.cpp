/*
 * Edits the device's members in a form beside their list. Selecting a row fills the form through
 * set_detail(), and user edits are read back by get_detail() and compared with the stored member,
 * which decides whether Save and the undo button are enabled. Save, Add and Delete go through the
 * list model and then bring list, form and buttons into line with refresh_member_view(). A new
 * member is an unsaved row that locks the list until it is saved or dropped. The flag
 * form_signals_enabled keeps the form's own filling from counting as an edit, while logged_in and
 * loaded decide when the device is read.
 */
#include "class_member_device_setting_main.h"

#include "class_failure_message.h"
#include "class_listmodel.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_style_sheet.h"
#include "class_text_wrap.h"
#include "norvik_error.h"
#include "td_log.h"
#include "ui_class_member_device_setting_main.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QShowEvent>

namespace {

constexpr int member_limit = 20;
// 0xFF without the owner bit 0x02: everything a new member may receive, but not the ownership.
constexpr quint8 all_but_owner = 0xFD;
constexpr quint8 all_flags = 0xFF;
const char* const red = "color: red";
const char* const black = "color: #000000";
const char* const black_email = "color: #000000;";

// The untranslated texts are kept, and tr() is applied at each use, so the button can be
// translated again when the language changes. delete_button_text remembers which of the two is
// showing.
const char* const delete_text = QT_TRANSLATE_NOOP("class_member_device_setting_main", "Delete");
const char* const cancel_text = QT_TRANSLATE_NOOP("class_member_device_setting_main", "Cancel");

} // namespace

class_member_device_setting_main::class_member_device_setting_main(class_bl_interface* bl_interface,
                                                                   QWidget* parent)
    : QWidget(parent), ui(new Ui::class_member_device_setting_main),
      phone_validator(QRegExp(QStringLiteral("^[0-9]{1,11}$"), Qt::CaseSensitive, QRegExp::RegExp)),
      email_validator(QRegExp(QStringLiteral("^[\\x0020-\\x007E]+$"), Qt::CaseSensitive, QRegExp::RegExp)),
      delete_button_text(delete_text)
{
    // setupUi() also connects the slots named after a widget and its signal, such as
    // on_save_clicked(); renaming a widget in the form would cut that link.
    ui->setupUi(this);
    // The model gets no parent, so the destructor deletes it.
    list_model = new class_listmodel(bl_interface);
    ui->listView->setModel(list_model);

    connect(ui->listView, &class_listview::signal_selected_changed, this,
            &class_member_device_setting_main::slot_select_changed);
    // textChanged also fires when the program sets a text, so its slot has to check
    // form_signals_enabled; textEdited below comes from the user alone.
    for (QLineEdit* field : {ui->name, ui->phone_number, ui->email})
        connect(field, &QLineEdit::textChanged, this, &class_member_device_setting_main::slot_text_changed);
    connect(this, &class_member_device_setting_main::signal_content_changed, this,
            &class_member_device_setting_main::slot_set_cancel_state);
    for (QLineEdit* field : {ui->phone_number, ui->email, ui->name})
        connect(field, &QLineEdit::textEdited, this, &class_member_device_setting_main::slot_edited);
    // Listening to the "on" buttons is enough, because get_detail() reads the flags from these and
    // not from their "off" partners.
    for (QAbstractButton* box :
         {static_cast<QAbstractButton*>(ui->checkBox), static_cast<QAbstractButton*>(ui->command_on),
          static_cast<QAbstractButton*>(ui->continuous_on), static_cast<QAbstractButton*>(ui->schedule_on),
          static_cast<QAbstractButton*>(ui->manumal_on), static_cast<QAbstractButton*>(ui->thirdparty_on),
          static_cast<QAbstractButton*>(ui->geofencing_on), static_cast<QAbstractButton*>(ui->status_on)})
        connect(box, &QAbstractButton::toggled, this, &class_member_device_setting_main::slot_edited);

    ui->name->setMaxLength(30);
    ui->email->setMaxLength(128);
    ui->email->setValidator(&email_validator);
    ui->phone_number->setMaxLength(11);
    ui->phone_number->setValidator(&phone_validator);

    ui->cancel->setText(tr(delete_text));
    show_selection();
    form_signals_enabled = true;
    mark_missing_contact = loaded = logged_in = false;
    apply_extra_translations();
    ui->add_label->hide();
    // The mouse does not select by itself: on_listView_pressed() first asks about unsaved edits
    // and then selects from code, which this mode still allows.
    ui->listView->setSelectionMode(QAbstractItemView::NoSelection);
    ui->scrollAreaWidgetContents_right->installEventFilter(this);
    keep_form_width();
}

class_member_device_setting_main::~class_member_device_setting_main()
{
    // This frees the structure of pointers; the widgets are children of the page and go with it.
    delete ui;
    delete list_model;
}

QModelIndexList class_member_device_setting_main::selection() const
{
    return ui->listView->selectionModel()->selectedIndexes();
}

// Returns false and leaves the argument untouched when nothing is selected.
bool class_member_device_setting_main::current_member(class_member& member) const
{
    const QModelIndexList sel = selection();
    if (sel.isEmpty())
        return false;
    member = list_model->get_index(sel.first());
    return true;
}

// The form is filled before this returns, because the selection signal runs straight through to
// slot_select_changed(). Selecting the row that is already selected changes nothing and sends no
// signal; show_selection() fills the form in that case.
void class_member_device_setting_main::select_row(int row)
{
    ui->listView->selectionModel()->select(list_model->index(row), QItemSelectionModel::ClearAndSelect);
}

void class_member_device_setting_main::show_selection()
{
    slot_select_changed(selection());
}

bool class_member_device_setting_main::confirm(const QString& title, const QString& text)
{
    class_message_box box(title, text, QMessageBox::Ok | QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void class_member_device_setting_main::attention(const QString& text)
{
    class_message_box box(tr("Attention"), text, QMessageBox::Ok);
    box.exec();
}

// --- loading, showing, login ---

void class_member_device_setting_main::refresh_member_view(bool login)
{
    if (!login) {
        logged_in = loaded = mark_missing_contact = false;
        // The rows go first, so that the selection is empty and show_selection() finds nothing but
        // a blank form to show.
        list_model->clear_members();
        emit signal_content_changed(false);
        show_selection();
        setEnabled(false);
        return;
    }
    const int rows = list_model->rowCount();
    ui->listView->setVisible(rows > 0);
    ui->add_label->setVisible(rows == 0);
    const int unsaved = list_model->find_unsaved_row();
    if (unsaved == -1) {
        ui->listView->setEnabled(true);
        // A selection that still exists is kept; row 0, where a stored owner stands, is the
        // default.
        if (selection().isEmpty() && rows > 0) {
            select_row(0);
            ui->listView->scrollToTop();
        }
        setEnabled(true);
        ui->add->setEnabled(rows < member_limit);
        show_selection();
        return;
    }
    // The flag is raised only while the form is filled, so that the missing contact of a new
    // member shows in red from the start.
    mark_missing_contact = true;
    select_row(unsaved);
    mark_missing_contact = false;
    ui->add->setEnabled(false);
    ui->listView->setSelectionMode(QAbstractItemView::NoSelection);
    // Another row cannot be chosen while a new member is open.
    ui->listView->setEnabled(false);
    // New members are appended, so the end of the list is where this one can be seen.
    ui->listView->verticalScrollBar()->setValue(ui->listView->verticalScrollBar()->maximum());
    emit signal_content_changed(true);
}

// Needs logged_in to be set beforehand, since it decides what the view shows. After a failed read
// the list is empty too, but no new member is opened then.
void class_member_device_setting_main::load_members()
{
    loaded = list_model->load();
    if (!loaded)
        qCDebug(TD_LOG) << "vortel The member load failed!";
    refresh_member_view(logged_in);
    // A device without members opens with its first member being added.
    if (logged_in && loaded && list_model->rowCount() == 0)
        on_add_clicked();
}

void class_member_device_setting_main::showEvent(QShowEvent* event)
{
    qCDebug(TD_LOG) << "vortel showevent memberlist";
    QWidget::showEvent(event);
    // The scroll area learns of texts that changed while the page was hidden
    // (a language change) only when its contents ask for room again.
    ui->scrollAreaWidgetContents_right->updateGeometry();
    keep_form_width();
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; it is no new opening of the page.
    if (event->spontaneous())
        return;
    // Every opening reads the device again, so that a change made on the
    // device shows; edits still open keep the list as it is.
    if (!logged_in)
        refresh_member_view(false);
    else if (loaded && has_unsaved_edits())
        refresh_member_view(true);
    else
        load_members();
}

// An unsaved row always counts as an edit, even with its default values. For a stored member the
// form is compared with the list.
bool class_member_device_setting_main::has_unsaved_edits()
{
    if (list_model->find_unsaved_row() != -1)
        return true;
    class_member current;
    if (!current_member(current))
        return false;
    class_member edited;
    get_detail(edited);
    return !class_listmodel::is_same_member(edited, current);
}

void class_member_device_setting_main::slot_init_login_status(bool login)
{
    qCDebug(TD_LOG) << "vortel login=" << login;
    if (!login) {
        refresh_member_view(false);
        return;
    }
    logged_in = true;
    // A hidden page only notes the login; showEvent() reads the members when the page is opened.
    if (isVisible())
        load_members();
}

void class_member_device_setting_main::slot_device_status_changed(bool connected)
{
    // A lost connection drops the flags alone. Save and Delete check logged_in before they call
    // the device, and the next show empties the page.
    if (!connected)
        loaded = logged_in = false;
}

// --- selection ---

void class_member_device_setting_main::slot_select_changed(QModelIndexList selected)
{
    // Also reached when a change only deselected. The form then shows a blank member with all
    // permissions on and the owner box clear, and cannot be edited.
    if (selected.isEmpty()) {
        class_member blank;
        blank.name.clear();
        blank.flags = all_but_owner;
        set_detail(blank);
        ui->widget_right->setEnabled(false);
        return;
    }
    class_member m = list_model->get_index(selected.first());
    // The same button discards an unsaved member and deletes a stored one, so its text changes
    // with the row. A new member can be saved at once, while a stored one has to differ from the
    // list first.
    if (m.index == -1) {
        delete_button_text = cancel_text;
        ui->cancel->setText(tr(cancel_text));
        ui->cancel_edit->hide();
        ui->save->setEnabled(true);
    } else {
        delete_button_text = delete_text;
        ui->cancel->setText(tr(delete_text));
        ui->cancel_edit->show();
        ui->cancel_edit->setEnabled(false);
        ui->save->setEnabled(false);
    }
    set_detail(m);
    ui->widget_right->setEnabled(true);
}

void class_member_device_setting_main::on_listView_pressed(QModelIndex index)
{
    qCDebug(TD_LOG) << "vortel on_listView_clicked";
    QItemSelectionModel* model = ui->listView->selectionModel();
    QModelIndexList sel = selection();
    if (sel.isEmpty())
        return;
    // The press has moved the view's current row, so it is put back on the selected one; NoUpdate
    // leaves the selection itself alone.
    model->setCurrentIndex(sel.first(), QItemSelectionModel::NoUpdate);
    class_member current = list_model->get_index(sel.first());
    // Pressing the selected row again does nothing, and an unsaved member has to be saved or
    // cancelled before the page leaves it.
    if (index.row() != sel.first().row() && current.index != -1) {
        class_member edited;
        get_detail(edited);
        if (class_listmodel::is_same_member(edited, current)) {
            select_row(index.row());
        } else if (confirm(tr("Confirmation"), tr("Do you want to quit without saving?")) && logged_in) {
            select_row(index.row());
            emit signal_content_changed(false);
        }
    }
    // The selection may have moved above, so the current row is brought to it once more.
    sel = selection();
    if (!sel.isEmpty())
        model->setCurrentIndex(sel.first(), QItemSelectionModel::NoUpdate);
}

// --- edits ---

void class_member_device_setting_main::slot_edited()
{
    if (!form_signals_enabled)
        return;
    qCDebug(TD_LOG) << "vortel slot_edited";
    class_member current;
    if (!current_member(current) || current.index == -1)
        return;
    class_member edited;
    get_detail(edited);
    // Going back to the stored value counts as no edit: "Ann" changed to "Anna" enables Save, and
    // deleting the last letter disables it again.
    emit signal_content_changed(!class_listmodel::is_same_member(edited, current));
}

void class_member_device_setting_main::slot_set_cancel_state(bool state)
{
    class_member current;
    // A new member is left out, so that its Save button stays enabled whatever the form holds.
    if (!current_member(current) || current.index == -1)
        return;
    ui->save->setEnabled(state);
    ui->cancel_edit->setEnabled(state);
}

void class_member_device_setting_main::on_cancel_edit_clicked()
{
    // With a stored member selected, this fills the form from the list again, which undoes the
    // edits.
    refresh_member_view(logged_in);
    emit signal_content_changed(false);
}

// The list shows a new member's name and owner mark as they are edited.
void class_member_device_setting_main::show_unsaved_in_list()
{
    class_member current;
    if (!current_member(current) || current.index != -1)
        return;
    class_member edited;
    get_detail(edited);
    list_model->set_member(edited, selection());
}

void class_member_device_setting_main::on_name_textChanged(QString)
{
    // set_detail() sets the name first, while the other fields still show the previous member;
    // without this check that mixture would be written into the new row.
    if (form_signals_enabled)
        show_unsaved_in_list();
}

void class_member_device_setting_main::on_checkBox_clicked(bool checked)
{
    qCDebug(TD_LOG) << "vortel checkbox =" << checked;
    // No check of form_signals_enabled is needed: clicked comes from the user, not from
    // setChecked().
    show_unsaved_in_list();
}

void class_member_device_setting_main::slot_switch_tab() {}

// --- the editor and its member ---

void class_member_device_setting_main::get_detail(class_member& member)
{
    // Index and id are not part of the form and keep their defaults; modify_member() fills them in
    // from the stored row.
    member = class_member();
    member.name = ui->name->text().trimmed();
    member.phone = ui->phone_number->text().trimmed();
    member.email = ui->email->text().trimmed();
    // The position in this array is the bit in the flags, and set_detail() has to use the same
    // order. The owner box stands at bit 1, which is owner_flag; with command_on and the owner box
    // checked the result is 0x03.
    const QAbstractButton* on[8] = {ui->command_on, ui->checkBox,      ui->continuous_on, ui->schedule_on,
                                    ui->manumal_on, ui->thirdparty_on, ui->geofencing_on, ui->status_on};
    quint8 flags = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (on[bit]->isChecked())
            flags |= static_cast<quint8>(1u << bit);
    }
    member.flags = flags;
}

// Fills the form without letting the edit slots react, then sets the label colours afresh, which
// also removes red marks left from the previous member.
void class_member_device_setting_main::set_detail(class_member& member)
{
    form_signals_enabled = false;
    const bool owner = member.flags & class_listmodel::owner_flag;
    ui->name->setText(member.name);
    ui->checkBox->setChecked(owner);
    const int rows = list_model->rowCount();
    // A member that is alone in the list cannot give up its owner mark. A stored owner cannot
    // either: ownership moves by checking the box of another member.
    if (member.index == -1)
        ui->checkBox->setEnabled(!(rows == 1 || (rows == member_limit && owner)));
    else
        ui->checkBox->setEnabled(!owner);
    ui->email->setText(member.email);
    ui->phone_number->setText(member.phone);
    // The owner is a single check box without an "off" partner and was set above, so its place is
    // null and the loop skips it.
    QAbstractButton* on[8] = {ui->command_on, nullptr,           ui->continuous_on, ui->schedule_on,
                              ui->manumal_on, ui->thirdparty_on, ui->geofencing_on, ui->status_on};
    QAbstractButton* off[8] = {ui->command_off,    nullptr,         ui->continuous_off,
                               ui->schedule_off,   ui->manumal_off, ui->thirdparty_off,
                               ui->geofencing_off, ui->status_off};
    for (int bit = 0; bit < 8; ++bit) {
        if (!on[bit])
            continue;
        // The "off" partner is checked instead of clearing the "on" button, because buttons in an
        // exclusive group cannot be cleared directly.
        const bool set = member.flags & (1u << bit);
        if (set)
            on[bit]->setChecked(true);
        else
            off[bit]->setChecked(true);
    }
    if (rows > 0) {
        for (QLabel* l : {ui->label_contact_title, ui->label_name, ui->label_phone})
            l->setStyleSheet(QLatin1String(black));
        ui->label_email->setStyleSheet(QLatin1String(black_email));
    } else {
        for (QLabel* l : {ui->label_contact_title, ui->label_name, ui->label_phone})
            l->setStyleSheet(QStringLiteral("color: gray"));
        ui->label_email->setStyleSheet(QStringLiteral("color: gray;"));
    }
    // This has to follow the colours above, which would paint over the red.
    if (mark_missing_contact && member.phone.isEmpty() && member.email.isEmpty())
        ui->label_contact_title->setStyleSheet(QLatin1String(red));
    form_signals_enabled = true;
}

// Colours the labels while the user types: a missing name, a contact with neither phone nor
// e-mail, and a phone or e-mail that another stored member already has. It blocks nothing;
// on_save_clicked() makes the same checks again.
void class_member_device_setting_main::slot_text_changed()
{
    if (!form_signals_enabled)
        return;
    const QString name = ui->name->text().trimmed();
    class_member contact;
    contact.phone = ui->phone_number->text().trimmed();
    contact.email = ui->email->text().trimmed();
    ui->label_name->setStyleSheet(QLatin1String(name.isEmpty() ? red : black));
    ui->label_contact_title->setStyleSheet(
        QLatin1String(contact.phone.isEmpty() && contact.email.isEmpty() ? red : black));
    const int duplicates = list_model->check_duplicates(contact, selection());
    ui->label_email->setStyleSheet(QLatin1String(!contact.email.isEmpty() && (duplicates & 2) ? red : black));
    ui->label_phone->setStyleSheet(QLatin1String(!contact.phone.isEmpty() && (duplicates & 1) ? red : black));
}

void class_member_device_setting_main::mark_failed(QLabel* label, QWidget* focus)
{
    QScrollBar* bar = ui->scrollArea->verticalScrollBar();
    // The label's position and the bar's value are both measured in pixels from the top of the
    // form. A label at 10 with the bar at 60 is out of sight, so the form goes back to the top.
    if (label->mapTo(ui->scrollAreaWidgetContents_right, QPoint(0, 0)).y() < bar->value())
        bar->setValue(0);
    label->setStyleSheet(QLatin1String(red));
    focus->setFocus(Qt::OtherFocusReason);
}

// --- Add, Save, Delete ---

void class_member_device_setting_main::on_add_clicked()
{
    class_member current;
    // Open edits of a stored member would be lost by selecting the new row, so the user is asked
    // first.
    if (current_member(current) && current.index != -1) {
        class_member edited;
        get_detail(edited);
        if (!class_listmodel::is_same_member(edited, current) &&
            (!confirm(tr("Confirmation"), tr("Do you want to quit without saving?")) || !logged_in))
            return;
    }
    ui->add_label->hide();
    ui->listView->show();
    class_member m;
    m.index = -1;
    m.id = 0;
    m.name = list_model->next_default_name();
    // The first member has to be the owner and gets 0xFF; when a stored owner exists, the new one
    // starts with 0xFD.
    m.flags = list_model->owner_row() == -1 ? all_flags : all_but_owner;
    list_model->append_member(m);
    // The row has to exist before it is selected, and the flag has to be up while selecting it
    // fills the form.
    mark_missing_contact = true;
    select_row(list_model->rowCount() - 1);
    mark_missing_contact = false;
    ui->add->setEnabled(false);
    ui->listView->setSelectionMode(QAbstractItemView::NoSelection);
    ui->listView->setEnabled(false);
    ui->scrollArea->verticalScrollBar()->setValue(0);
    ui->listView->verticalScrollBar()->setValue(ui->listView->verticalScrollBar()->maximum());
    ui->name->setFocus(Qt::OtherFocusReason);
    // With the whole name selected, the first key typed replaces the suggestion.
    ui->name->selectAll();
    emit signal_content_changed(true);
}

// Checks the form in the order name, contact, duplicates and stops at the first failure, so the
// device is not asked to store a member that fails one of them. A result of 0 or more is the row
// where the member now stands.
void class_member_device_setting_main::on_save_clicked()
{
    class_member m;
    get_detail(m);
    if (m.name.isEmpty()) {
        mark_failed(ui->label_name, ui->name);
        return;
    }
    if (m.phone.isEmpty() && m.email.isEmpty()) {
        mark_failed(ui->label_contact_title, ui->phone_number);
        attention(tr("Contact is not entered,please input a contact."));
        return;
    }
    const QModelIndexList sel = selection();
    const int duplicates = list_model->check_duplicates(m, sel);
    if (duplicates != 0) {
        // With both taken, both labels turn red and the focus ends in the phone field, which is
        // marked last.
        if (duplicates & 2)
            mark_failed(ui->label_email, ui->email);
        if (duplicates & 1)
            mark_failed(ui->label_phone, ui->phone_number);
        attention(tr("The contact is already exist,please reset."));
        return;
    }
    class_member current;
    if (!current_member(current) || !logged_in)
        return;
    // The index of the selected row, not the form, decides between adding and modifying.
    const int result =
        current.index == -1 ? list_model->add_member(m, sel) : list_model->modify_member(m, sel);
    qCDebug(TD_LOG) << "vortel member save ret =" << result;
    if (result >= 0) {
        ui->add->setEnabled(list_model->rowCount() <= member_limit - 1);
        delete_button_text = delete_text;
        ui->cancel->setText(tr(delete_text));
        for (QLabel* l : {ui->label_contact_title, ui->label_name, ui->label_phone})
            l->setStyleSheet(QLatin1String(black));
        ui->label_email->setStyleSheet(QLatin1String(black_email));
        emit signal_content_changed(false);
        // The model may have been reset and the selection lost with it. Selecting here, before the
        // refresh, keeps the refresh from falling back to row 0.
        select_row(result);
        if (result == 0)
            ui->listView->scrollToTop();
        refresh_member_view(logged_in);
        class_message_box_fade(tr("Saved successfully."), true).exec();
        return;
    }
    if (result == -2 || result == -3) {
        // The device took the change; only reading the list again went wrong.
        // An empty list (-2) is read again on the next show.
        if (result == -2)
            loaded = false;
        qCDebug(TD_LOG) << "vortel The member list was not read back after the owner change";
        refresh_member_view(logged_in);
        emit signal_content_changed(false);
        return;
    }
    qCDebug(TD_LOG) << "vortel The member save failed!";
    // The model also returns -1 when no row is selected, so the message depends on the device's
    // own status.
    if (list_model->last_device_status() != NORVIK_OK)
        class_failure_message::show(tr("Failed to save the member."),
                                    class_failure_message::device_cause(list_model->last_device_status()));
}

// Drops an unsaved member or deletes a stored one, each after its own question.
void class_member_device_setting_main::on_cancel_clicked()
{
    class_member current;
    if (!current_member(current))
        return;
    const bool stored = current.index != -1;
    if (!stored) {
        if (!confirm(tr("Confirmation"), tr("Do you want to quit without saving?")))
            return;
    } else {
        // The name is the member's own: it goes to the question escaped, and not to the log.
        qCDebug(TD_LOG) << "vortel delete index=" << current.index;
        const QString question = tr("Do you want to delete ") + current.name + tr("?");
        if (!confirm(tr("Confirmation"),
                     QStringLiteral("<qt>") + question.toHtmlEscaped() + QStringLiteral("</qt>")))
            return;
    }
    if (!logged_in)
        return;
    // The selection is read after the question, so the row is the one that is selected now, and
    // its number is kept because the deletion removes it.
    const QModelIndexList sel = selection();
    const int row = sel.isEmpty() ? -1 : sel.first().row();
    if (!list_model->delete_member(sel)) {
        qCDebug(TD_LOG) << "vortel The member delete failed!";
        if (list_model->last_device_status() != NORVIK_OK)
            class_failure_message::show(
                tr("Failed to delete the member."),
                class_failure_message::device_cause(list_model->last_device_status()));
        return;
    }
    ui->listView->selectionModel()->clearSelection();
    // The row that moved up takes the selection, or the last row when the end was deleted: of five
    // rows, deleting row 1 selects the new row 1, and deleting row 4 selects row 3.
    if (row < list_model->rowCount())
        select_row(row);
    else if (list_model->rowCount() > 0)
        select_row(list_model->rowCount() - 1);
    refresh_member_view(logged_in);
    ui->scrollArea->verticalScrollBar()->setValue(0);
    // Dropping a member that was never saved needs no report of success.
    if (stored)
        class_message_box_fade(tr("Delete successfully."), true).exec();
    emit signal_content_changed(false);
}

void class_member_device_setting_main::slot_remove_dirty()
{
    // Dropping the unsaved row resets the model and clears the selection, so the last remaining
    // row is selected before the refresh.
    if (loaded && list_model->remove_unsaved() && list_model->rowCount() > 0) {
        qCDebug(TD_LOG) << "vortel set last index";
        select_row(list_model->rowCount() - 1);
    }
    refresh_member_view(logged_in);
}

// --- skin and language ---

void class_member_device_setting_main::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
    // A skin can bring another font, so the fields are measured after it has been applied.
    fit_fields();
}

void class_member_device_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() puts the form's own texts back, so the texts set in code have to follow
        // it.
        ui->retranslateUi(this);
        apply_extra_translations();
    }
}

bool class_member_device_setting_main::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends this request when the contents need a new layout, for example after a text has
    // changed. The event is not held back, so the widget still handles it.
    if (watched == ui->scrollAreaWidgetContents_right && event->type() == QEvent::LayoutRequest)
        keep_form_width();
    return QWidget::eventFilter(watched, event);
}

void class_member_device_setting_main::keep_form_width()
{
    // The form scrolls down, never sideways: its view keeps the width the
    // form's rows need in the font and language in use, beside the bar.
    const int width = ui->scrollAreaWidgetContents_right->minimumSizeHint().width() +
                      ui->scrollArea->verticalScrollBar()->sizeHint().width() +
                      2 * ui->scrollArea->frameWidth();
    if (ui->scrollArea->minimumWidth() != width)
        ui->scrollArea->setMinimumWidth(width);
}

void class_member_device_setting_main::apply_extra_translations()
{
    // Translates whichever of "Delete" and "Cancel" the button is showing.
    ui->cancel->setText(tr(delete_button_text));
    ui->phone_number->setPlaceholderText(tr("Input phone number"));
    ui->email->setPlaceholderText(tr("Input email address"));
    // The contact prompts wrap between words only ("メール" | "アドレス", not inside them).
    for (QLabel* prompt : {ui->label_contact_prompt, ui->label_phone_prompt})
        prompt->setText(class_text_wrap::keep_words(prompt->text()));
    fit_fields();
    // The form's 20 px lines at 96 DPI, as tall again as the font grows with the DPI.
    const int line_height = qRound(20 * ui->label_command->logicalDpiY() / 96.0);
    ui->label_command->setText(to_paragraph_html(tr("Allow the member to receive Command:"), line_height));
    ui->label_destination->setText(
        to_paragraph_html(tr("Allow the member to receive the positioning result."), line_height));
}

void class_member_device_setting_main::fit_fields()
{
    // The form's widths are the least; in the font in use a field also holds
    // its prompt, and the e-mail field 24 characters of an address, so that
    // neither is cut or scrolled half away. The heights follow the font
    // through the window's fitting.
    const QString address_letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789@.");
    const std::pair<QLineEdit*, int> fields[] = {{ui->name, 250}, {ui->phone_number, 170}, {ui->email, 170}};
    for (const auto& [field, design] : fields) {
        // A font set by the style sheet takes effect only when the widget is polished; measured
        // earlier, the width would belong to the wrong font.
        field->ensurePolished();
        const QFontMetrics metrics(field->font());
        // A phone prompt 180 px wide needs 180 + 16 = 196, more than the 170 of the form, so 196
        // is taken.
        int width = qMax(design, metrics.horizontalAdvance(field->placeholderText()) + 16);
        // Takes 24 times the average width of the 38 characters. If together they are 266 px wide,
        // that is 266 * 24 / 38 = 168, and 176 with the margin. Multiplying before dividing keeps
        // the whole-number result from losing the fraction too early.
        if (field == ui->email)
            width = qMax(width, metrics.horizontalAdvance(address_letters) * 24 / address_letters.size() + 8);
        field->setMinimumWidth(width);
        // What the window's fitting keeps as the smallest (class_window_fit).
        field->setProperty("td_design_minimum_size", QSize(width, 22));
    }
}

QString class_member_device_setting_main::to_paragraph_html(const QString& text, int line_height)
{
    QString html;
    // 9 pt is the form's 12 px at 96 DPI, and follows a larger font DPI.
    const QString open = QStringLiteral("<p style=\"margin:0px; line-height:%1px; font-family:'MS Gothic'; "
                                        "font-size:9pt\">")
                             .arg(line_height);
    // Each line becomes a paragraph of its own and empty lines disappear: "a\n\nb" gives two
    // paragraphs, and an empty text gives an empty string.
    for (const QString& part : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        html += open + part + QStringLiteral("</p>");
    return html;
}
