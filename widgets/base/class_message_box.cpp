/*
 * Builds a frameless dialog whose buttons come from standard flags or from two given texts, and
 * turns the clicked button's text into the dialog's result. Both constructors run init() first,
 * then add the buttons, then call choose_keys(), which reads the finished button row. Standard
 * buttons carry their untranslated text as a property, which the language change and the click
 * handler both look up; buttons with given texts lack it and are compared by the text they show.
 */
#include "class_message_box.h"

#include "class_dialog_keys.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_window_fit.h"
#include "class_window_icon.h"
#include "ui_class_message_box.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {
// A standard button's source text, by which it is worded in the language in force.
const char source_property[] = "td_source_text";
} // namespace

class_message_box::class_message_box(const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons, QWidget* parent)
    : QDialog(parent), ui(new Ui::class_message_box)
{
    init(title, text);
    struct button_row
    {
        QMessageBox::StandardButton flag;
        const char* text;
        QDialogButtonBox::ButtonRole role;
    };
    static const button_row rows[] = {
        {QMessageBox::Close, QT_TR_NOOP("Close"), QDialogButtonBox::AcceptRole},
        {QMessageBox::Ok, QT_TR_NOOP("Ok"), QDialogButtonBox::AcceptRole},
        {QMessageBox::Yes, QT_TR_NOOP("Yes"), QDialogButtonBox::YesRole},
        {QMessageBox::YesToAll, QT_TR_NOOP("Yes to all"), QDialogButtonBox::YesRole},
        {QMessageBox::No, QT_TR_NOOP("No"), QDialogButtonBox::NoRole},
        {QMessageBox::NoToAll, QT_TR_NOOP("No to all"), QDialogButtonBox::NoRole},
        {QMessageBox::Discard, QT_TR_NOOP("Discard"), QDialogButtonBox::DestructiveRole},
        {QMessageBox::Cancel, QT_TR_NOOP("Cancel"), QDialogButtonBox::RejectRole},
    };
    for (const button_row& row : rows) {
        // QT_TR_NOOP only marks a text for translation; tr() words it here, while the property
        // keeps the source for later. Ok | Cancel adds an Ok with AcceptRole and a Cancel with
        // RejectRole, the roles choose_keys() goes by.
        if (buttons.testFlag(row.flag))
            ui->buttonBox->addButton(tr(row.text), row.role)->setProperty(source_property, row.text);
    }
    choose_keys();
}

class_message_box::class_message_box(const QString& title, const QString& text, const QString& accept_text,
                                     const QString& reject_text, QWidget* parent)
    : QDialog(parent), ui(new Ui::class_message_box), accept_text(accept_text), reject_text(reject_text)
{
    init(title, text);
    ui->buttonBox->addButton(accept_text, QDialogButtonBox::AcceptRole);
    ui->buttonBox->addButton(reject_text, QDialogButtonBox::RejectRole);
    choose_keys();
}

void class_message_box::choose_keys()
{
    // As a QMessageBox chooses: Return presses the first accepting button,
    // Escape the rejecting one (else No, else a box's only button). A box
    // that only rejects or discards has its safe answer as its default.
    QPushButton* accepting = nullptr;
    QPushButton* rejecting = nullptr;
    QPushButton* declining = nullptr;
    const QList<QAbstractButton*> all = ui->buttonBox->buttons();
    for (QAbstractButton* b : all) {
        auto* button = qobject_cast<QPushButton*>(b);
        const QDialogButtonBox::ButtonRole role = ui->buttonBox->buttonRole(b);
        if (!accepting && (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole))
            accepting = button;
        else if (!rejecting && role == QDialogButtonBox::RejectRole)
            rejecting = button;
        else if (!declining && role == QDialogButtonBox::NoRole)
            declining = button;
    }
    // Yes | No gives Return the Yes and Escape the No. Close alone counts as accepting, so the
    // single-button case below makes it the Escape button too. Ok | Discard leaves cancel null: no
    // Escape button is set, and Escape does nothing.
    QPushButton* cancel = rejecting ? rejecting : declining;
    if (!cancel && all.size() == 1)
        cancel = qobject_cast<QPushButton*>(all.first());
    class_dialog_keys::set_default(accepting ? accepting : cancel);
    if (cancel)
        class_dialog_keys::set_cancel(this, cancel);
}

void class_message_box::init(const QString& title, const QString& text)
{
    // Creates the labels and the button box, so it has to come before anything that touches ui's
    // widgets. It also connects on_buttonBox_clicked() by its name; no other connect is made for
    // it, so renaming the slot or the box would cut the answers off.
    ui->setupUi(this);
    class_window_icon::apply(this);
    class_window_fit::keep_fitting(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->label_title->setText(title);
    ui->label_tips->setText(text);
    ui->label_tips->setWordWrap(true);
    // A new box starts in the skin selected at this moment; a later change reaches it only through
    // another call of the slot.
    slot_change_skin(class_skin_map().get_selected_id());
}

class_message_box::~class_message_box()
{
    // The form object only holds pointers; the widgets themselves are children of the dialog and
    // go with it.
    delete ui;
}

void class_message_box::set_text(const QString& title, const QString& text)
{
    ui->label_title->setText(title);
    ui->label_tips->setText(text);
}

void class_message_box::set_tips_alignment(Qt::Alignment alignment)
{
    ui->label_tips->setAlignment(alignment);
}

void class_message_box::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(this,
                                       class_style_sheet::skin_path(this, skin_id, QStringLiteral("common")));
}

void class_message_box::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Only buttons with a stored source text are worded again. The title, the message and the two
    // given button texts arrive already worded, so they stay as they are.
    for (QAbstractButton* button : ui->buttonBox->buttons()) {
        const QByteArray source = button->property(source_property).toByteArray();
        if (!source.isEmpty())
            button->setText(tr(source.constData()));
    }
}

void class_message_box::keyPressEvent(QKeyEvent* event)
{
    // Escape gives the Cancel (or No) answer; a box without one stays open.
    if (class_dialog_keys::escape(this, event, false))
        return;
    // Return reaches the default button through QDialog's own handling. A plain Escape does not
    // get this far, because QDialog would reject the box and exec() would return 0 instead of a
    // button's value.
    QDialog::keyPressEvent(event);
}

void class_message_box::on_buttonBox_clicked(QAbstractButton* button)
{
    // The answer follows the button's text, not its role, so it holds in every
    // language; every match is applied and the last one decides.
    struct result_row
    {
        const char* text;
        int code;
    };
    static const result_row rows[] = {
        {QT_TR_NOOP("Yes"), QMessageBox::Yes},         {QT_TR_NOOP("Yes to all"), QMessageBox::YesToAll},
        {QT_TR_NOOP("No"), QMessageBox::No},           {QT_TR_NOOP("No to all"), QMessageBox::NoToAll},
        {QT_TR_NOOP("Discard"), QMessageBox::Discard}, {QT_TR_NOOP("Cancel"), QMessageBox::Cancel},
        {QT_TR_NOOP("Close"), QMessageBox::Close},     {QT_TR_NOOP("Ok"), QMessageBox::Ok},
    };
    // A standard button made before a language change is worded again, and read,
    // in the language now in force.
    const QByteArray source = button->property(source_property).toByteArray();
    const QString clicked = source.isEmpty() ? button->text() : tr(source.constData());
    for (const result_row& row : rows) {
        if (clicked == tr(row.text))
            done(row.code);
    }
    // The given texts are tested after the standard rows, so they override them: an accept button
    // worded like the translated Ok first sets the result Ok in the loop, then Yes here. If both
    // given texts were equal, the reject test would come last and give Cancel.
    if (clicked == accept_text)
        done(QMessageBox::Yes);
    if (clicked == reject_text)
        done(QMessageBox::Cancel);
}
