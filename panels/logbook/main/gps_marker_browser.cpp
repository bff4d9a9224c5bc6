/*
 * Shows one marker's details and passes its tag to whoever is connected. set_marker_info must run
 * before a button is used, since it stores the tag that the signals carry. It fills the dialog
 * once: controls that do not apply are disabled or hidden, and nothing here brings them back.
 * Copy, move and convert close the dialog after their signal, while showing the photos leaves it
 * open.
 */
#include "gps_marker_browser.h"

#include "class_dialog_keys.h"
#include "class_program_dir.h"
#include "log_list_style.h"
#include "ui_gps_marker_browser.h"

#include <QFile>
#include <QPixmap>

gps_marker_browser::gps_marker_browser(QWidget* parent) : gps_base_dlg(parent), ui(new Ui::gps_marker_browser)
{
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->btn_ok);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->label_pics->setScaledContents(true);
    load_style_sheet();
}

gps_marker_browser::~gps_marker_browser()
{
    delete ui;
}

namespace {

QStringList text_list(const QVariant& v)
{
    QStringList out;
    for (const QVariant& item : v.toList())
        out << item.toString();
    return out;
}

} // namespace

void gps_marker_browser::set_marker_info(const QVariant& info)
{
    const QVariantMap map = info.toMap();
    ui->label_date->setText(map.value(QStringLiteral("date")).toString());

    const QString type = map.value(QStringLiteral("type")).toString();
    QString shown_type = type;
    // The code's name, whatever else the device wrote around it.
    static const char* const codes[] = {QT_TR_NOOP("CopCmd"), QT_TR_NOOP("DurIdo"), QT_TR_NOOP("Schedule"),
                                        QT_TR_NOOP("SipCmd"), QT_TR_NOOP("SipMan")};
    // Only the label gets the translated code; the raw type is kept for is_command_log below. A
    // type holding none of the codes is shown as it came.
    for (const char* code : codes) {
        if (type.contains(QLatin1String(code))) {
            shown_type = tr(code);
            break;
        }
    }
    ui->label_type->setText(shown_type);
    ui->label_name->setText(map.value(QStringLiteral("name")).toString());
    ui->label_size->setText(map.value(QStringLiteral("size")).toString());
    ui->label_storage->setText(map.value(QStringLiteral("storage")).toString());
    // The storage text must arrive in the interface's language, because it is compared with the
    // translated "PC".
    if (ui->label_storage->text() == tr("PC")) {
        ui->btn_copy->setEnabled(false);
        ui->btn_move->setEnabled(false);
    }
    ui->label_device_name->setText(map.value(QStringLiteral("device_name")).toString());
    tag = map.value(QStringLiteral("tag")).toString();

    if (!is_command_log(type)) {
        ui->label_pics->hide();
        ui->label_pics_num->hide();
        ui->btn_show_pics->hide();
        return;
    }
    QPixmap picture;
    int found = 0;
    // Each existing file is counted, but the first that loads becomes the thumbnail: with two
    // files present and a total of 5 the label starts with "2(5)".
    for (const QString& path : text_list(map.value(QStringLiteral("img")))) {
        if (!QFile::exists(path))
            continue;
        ++found;
        if (picture.isNull())
            picture.load(path);
    }
    if (found == 0 || picture.isNull()) {
        for (const QString& path : text_list(map.value(QStringLiteral("alias_pic")))) {
            if (QFile::exists(path)) {
                picture.load(path);
                break;
            }
        }
    }
    if (picture.isNull())
        picture.load(class_program_dir::resolve(QStringLiteral("resource/pic/default/viewer/picture.png")));
    ui->label_pics->setPixmap(picture);
    ui->label_pics_num->setText(QString::number(found) + QLatin1Char('(') +
                                map.value(QStringLiteral("total_pic")).toString() + QLatin1Char(')') +
                                tr(">Photos"));
}

void gps_marker_browser::slot_show_pics()
{
    emit signal_show_pics(ui->label_date->text(), tag);
}

// Hidden first, so the dialog is off the screen while receivers work; accept() comes last because
// closing deletes it. Move and convert keep the same order.
void gps_marker_browser::slot_copy()
{
    hide();
    emit signal_copy(tag);
    accept();
}

void gps_marker_browser::slot_move()
{
    hide();
    emit signal_move(tag);
    accept();
}

void gps_marker_browser::slot_convert()
{
    hide();
    emit signal_convert(tag);
    accept();
}
