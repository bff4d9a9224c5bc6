/*
 * Runs one conversion of a position log from a dialog. The caller hands over the log with
 * set_file_info, which fills the format box, and then runs the dialog. OK turns the log's
 * extension and the chosen one into kind numbers, builds the target path and settles an overwrite
 * before a worker starts. The worker runs under a nested progress loop and is joined before its
 * result is read. Its queued finish signal sets the dialog's return value, while path and
 * overwrite carry the rest back. An attempt that cannot start ends the dialog with 0 and no
 * message.
 */
#include "dialog_format_convert.h"

#include "class_dialog_keys.h"
#include "class_message_box.h"
#include "class_process_dlg.h"
#include "class_program_dir.h"
#include "class_style_sheet.h"
#include "class_user_dir.h"
#include "log_info_convert_thread.h"
#include "position_log_name.h"
#include "td_log.h"
#include "ui_dialog_format_convert.h"
#include "viewer_model.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QStyle>

namespace {

// The position in this table is the kind number handed to log_info_convert_thread: .kml is 0,
// .nmea 1, .gpx 2 and .csv 3. Reordering it changes what the thread is told, and get_format_index
// loops over exactly four entries.
const char* const format_names[] = {".kml", ".nmea", ".gpx", ".csv"};

} // namespace

Dialog_format_convert::Dialog_format_convert(class_bl_interface* bl_interface, QWidget* parent)
    : class_dialog_base(parent), ui(new Ui::Dialog_format_convert), bl_interface(bl_interface)
{
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->btnOK);
    class_dialog_keys::set_cancel(this, ui->btnCancel);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    slot_change_skin(0);
    // The row of OK and Cancel inherits no spacing from the grid around it (whose two
    // spacings differ), which left the buttons touching: the style's room between buttons.
    int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, ui->widget_content);
    // A negative metric means the style has no single value and spaces by pairs of controls, so it
    // is asked about two push buttons.
    if (spacing < 0)
        spacing = style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    ui->horizontalLayout->setSpacing(spacing);
}

Dialog_format_convert::~Dialog_format_convert()
{
    delete ui;
}

void Dialog_format_convert::set_file_info(const QString& log_path, const QString& log_extension,
                                          const QString& device_folder)
{
    path = log_path;
    extension = log_extension.toLower();
    name = device_folder;
    for (const char* format : {".nmea", ".gpx", ".csv", ".kml"})
        if (extension != QLatin1String(format))
            ui->cb_format->addItem(QLatin1String(format));
}

int Dialog_format_convert::get_format_index(const QString& text)
{
    if (text.isNull())
        return -1;
    for (int i = 0; i < 4; ++i)
        if (text == QLatin1String(format_names[i]))
            return i;
    return -1;
}

// An empty result means that no target may be formed, and on_btnOK_clicked gives up on it. For
// "a.nmea" and ".gpx" the result is the device's folder followed by "/a.gpx".
QString Dialog_format_convert::make_target_path(const QString& target_extension)
{
    const QString file = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QStringList parts = file.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // Exactly one dot is accepted: "a.b.nmea" gives three parts and a bare "a" gives one, and both
    // are refused.
    if (parts.size() != 2)
        return QString();
    // The name rule of every file made from a log's name, the copy's: the log's name
    // and the new one's.
    const QString target = parts.at(0) + target_extension;
    if (!position_log_name::is_log_file_name(file) || !position_log_name::is_log_file_name(target))
        return QString();
    // The device's folder only for a name that is a plain IMEI: the name becomes a path.
    const QString folder = position_log_name::pc_folder(viewer_model::get_instance()->get_data_path(), name);
    if (folder.isEmpty())
        return QString();
    class_user_dir::make_private_folder(viewer_model::get_instance()->get_data_path(), folder);
    return folder + QLatin1Char('/') + target;
}

bool Dialog_format_convert::confirm_overwrite(const QString& file_name)
{
    // The name comes from the device: it goes into the question as text, never as markup.
    class_message_box box(tr("Confirmation"),
                          QStringLiteral("<HTML><body><p style=\"line-height:21px;\">") + tr("The file ") +
                              file_name.toHtmlEscaped() +
                              tr(" is already existing, do you want to overwrite it?") +
                              QStringLiteral("</p></body></HTML>"),
                          tr("Overwrite"), tr("Cancel"), nullptr);
    if (box.exec() != QMessageBox::Yes)
        return false;
    overwrite = true;
    return true;
}

void Dialog_format_convert::on_btnOK_clicked()
{
    overwrite = false;
    const int source_kind = get_format_index(extension);
    const int target_kind = get_format_index(ui->cb_format->currentText());
    if (source_kind < 0 || target_kind < 0) {
        done(0);
        return;
    }
    const QString target = make_target_path(ui->cb_format->currentText());
    if (target.isEmpty()) {
        done(0);
        return;
    }
    const QString file_name = target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
    const QFileInfo existing(target);
    // exists() follows a link, so one whose destination is gone counts as absent; isSymLink()
    // makes that case ask as well.
    if ((existing.exists() || existing.isSymLink()) && !confirm_overwrite(file_name)) {
        done(0);
        return;
    }

    // The thread object lives on this stack, so the function may not return before wait(). It
    // belongs to the GUI thread while run() emits from the worker, which makes the automatic
    // connections below queued.
    log_info_convert_thread thread(bl_interface, path, target, source_kind, target_kind);
    class_process_dlg progress(tr("Converting ..."), QString(), this, true, false, true);
    progress.set_tips(tr("Converting") + QLatin1Char(' ') + file_name + tr(" ..., please wait."));
    connect(&thread, &log_info_convert_thread::signal_process_cur, &progress,
            &class_process_dlg::slot_date_process);
    connect(&progress, &class_process_dlg::signal_process_done, &progress, &QDialog::close);
    // A cancel click only closes the window: the conversion runs on, wait() blocks until it ends,
    // and its result still decides the outcome.
    connect(&progress, &class_process_dlg::signal_cancel_clicked, &progress, &QDialog::close);
    connect(&thread, &log_info_convert_thread::signal_convert_finished, this,
            &Dialog_format_convert::slot_convert_finished);
    thread.start(QThread::InheritPriority);
    progress.exec();
    // The conversion never waits for the GUI: joining it here cannot hang on the user.
    thread.wait();
    path = target;
    // The result, the error text and the device flag are plain members written by the worker, so
    // they are read only after wait().
    if (thread.get_result() == 0)
        class_user_dir::make_private_file(target);
    if (thread.get_result() != 0) {
        // The details (paths, the system's words) go to the log; the user reads why in
        // the interface's language.
        qCWarning(TD_LOG) << "Dialog_format_convert: conversion failed:" << thread.get_error();
        class_message_box failed(tr("Failed"),
                                 QStringLiteral("<p>") +
                                     (tr("The log could not be converted.") + QLatin1Char(' ') +
                                      failure_reason(thread.get_result(), thread.is_device_read_failure()))
                                         .toHtmlEscaped() +
                                     QStringLiteral("</p>"),
                                 QMessageBox::Ok, nullptr);
        failed.exec();
    }
}

QString Dialog_format_convert::failure_reason(int result, bool device_read_failure)
{
    // Tested first because a failed device read also reports -1, which would otherwise be
    // explained as a file that could not be opened.
    if (device_read_failure)
        return tr("It could not be read from the device.");
    switch (result) {
    case -1:
        return tr("The log file could not be opened.");
    case -2:
        return tr("It holds no track points that can be read.");
    case -3:
        return tr("The new file could not be written.");
    default:
        return tr("The conversion failed.");
    }
}

// When this runs inside the nested progress loop, done() only marks the dialog as finished:
// on_btnOK_clicked still joins the thread and sets path before the caller's exec() returns.
void Dialog_format_convert::slot_convert_finished(int result)
{
    done(result == 0 ? 1 : 0);
}

void Dialog_format_convert::slot_change_skin(int)
{
    // The dialog is drawn for the default skin whichever is chosen.
    class_style_sheet::apply(this, class_program_dir::resolve(QStringLiteral(
                                       "resource/skin/default/viewer/dialog_format_convert.qss")));
}

// The entries of the format box are file extensions, so a language change leaves them alone.
void Dialog_format_convert::changeEvent(QEvent* event)
{
    class_dialog_base::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QString());
        ui->lb_title->setText(tr("Format conversion"));
        ui->lb_prompt->setText(tr("Select a format to convert:"));
        ui->btnOK->setText(tr("OK"));
        ui->btnCancel->setText(tr("Cancel"));
    }
}
