/*
 * Pages through a list of photos, each scaled down to fit the window. set_photo_list and the two
 * arrow handlers change the index and then emit signal_image_changed, whose slot loads that photo
 * and writes the counter. read_photo decodes within limits and reports the full upright size, kept
 * in image_width and image_height; fit_picture lays out the label from these, again after each
 * resize. The full-screen look follows the window's real state through apply_max_look.
 */
#include "dialog_photo_show.h"

#include "class_dialog_keys.h"
#include "class_program_dir.h"
#include "class_style_sheet.h"
#include "ui_dialog_photo_show.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>

namespace {

QString viewer_style(const char* file)
{
    return class_program_dir::resolve(QStringLiteral("resource/skin/default/viewer/") + QLatin1String(file));
}

const char title_normal[] = "border-image: url(resource:pic/default/common/pop_up_title_bg.png);";
const char content_normal[] = "border-image: url(resource:pic/default/common/pop_up_body_bg.png);";
const char title_full[] =
    "border-image: url(resource:pic/default/common/pop_up_title_bg.png) 5 5 5 5 strech;";
const char content_full[] =
    "border-image: url(resource:pic/default/common/pop_up_body_bg.png) 5 5 5 5 strech;";

} // namespace

QImage dialog_photo_show::read_photo(const QString& path, QSize& shown) const
{
    QImageReader reader(path);
    // Upright, as the camera meant it.
    reader.setAutoTransform(true);
    // Only the header so far: a file may claim any size, and the whole picture
    // would be held at that size (30000 x 30000 is 3.6 GB).
    const QSize stored = reader.size();
    // Widened to 64 bits before multiplying: 50000 x 50000 is 2500000000, more than a 32-bit int
    // holds. A file whose size cannot be told before decoding is refused too.
    if (!stored.isValid() || qint64(stored.width()) * stored.height() > max_photo_pixels)
        return QImage();
    // The 270 degree turn and the mirrored quarter turns also contain this bit, so one test covers
    // the cases where width and height swap.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    shown = turned ? stored.transposed() : stored;
    // Decoded no larger than the screen, the most the dialog ever shows it at.
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize room = where ? where->size() * where->devicePixelRatio() : QSize(1920, 1080);
    if (shown.width() > room.width() || shown.height() > room.height()) {
        // The reader scales before it turns, so the size is put back into the stored orientation.
        // A photo stored as 4000 x 3000 and turned is shown as 3000 x 4000; a 1920 x 1080 screen
        // fits it as 810 x 1080, and the reader is given 1080 x 810. expandedTo keeps a very thin
        // strip from rounding to a zero side.
        const QSize fitted = shown.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(turned ? fitted.transposed() : fitted);
    }
    return reader.read();
}

dialog_photo_show::dialog_photo_show(QWidget* parent)
    : class_dialog_base(parent), ui(new Ui::dialog_photo_show)
{
    ui->setupUi(this);
    class_dialog_keys::set_no_default(this);
    class_dialog_keys::set_cancel(this, ui->btn_close);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    class_style_sheet::apply(ui->btn_max, viewer_style("button_max_normal.qss"));
    ui->lb_img->setScaledContents(true);
    ui->wg_content->setMouseTracking(true);
    ui->wg_content->lower();
    ui->btn_pre->raise();
    ui->btn_next->raise();
    ui->lb_imageTip->raise();
    ui->wg_title->setStyleSheet(QLatin1String(title_normal));
    ui->wg_content->setStyleSheet(QLatin1String(content_normal));
    ui->lb_title->setStyleSheet(
        QStringLiteral("font-family:MS Gothic;font-size:18px;border-width:1px;border-image: "
                       "url(resource:pic/default/common/pop_up_lb_title.png) 25 25 25 25 strech;"));
    connect(this, &dialog_photo_show::signal_image_changed, this, &dialog_photo_show::slot_image_changed);
}

dialog_photo_show::~dialog_photo_show()
{
    delete ui;
}

void dialog_photo_show::set_photo_list(const QStringList& paths)
{
    // An empty list is ignored and leaves the earlier photos and index in place.
    if (paths.isEmpty())
        return;
    photo_paths = paths;
    index = 0;
    emit signal_image_changed();
}

void dialog_photo_show::on_btn_next_clicked()
{
    if (index >= 0 && index + 1 < photo_paths.size()) {
        ++index;
        emit signal_image_changed();
    }
}

void dialog_photo_show::on_btn_pre_clicked()
{
    if (index > 0) {
        --index;
        emit signal_image_changed();
    }
}

void dialog_photo_show::slot_image_changed()
{
    show_current_photo();
    ui->lb_imageTip->setText(QString::number(index + 1) + QLatin1Char('/') +
                             QString::number(photo_paths.size()));
}

void dialog_photo_show::show_current_photo()
{
    if (index < 0 || index >= photo_paths.size())
        return;
    const QString path = photo_paths.at(index);
    const QString name = QFileInfo(path).fileName();
    // The title ends at the first dot, so "a.b.jpg" shows "a". Without a dot indexOf gives -1, and
    // left(-1) returns the whole name.
    ui->lb_title->setText(name.left(name.indexOf(QLatin1Char('.'))));
    QSize shown;
    QImage image = read_photo(path, shown);
    if (image.isNull()) {
        // Never the photo before under this one's name and counter.
        image.load(class_program_dir::resolve(QStringLiteral("resource/pic/default/viewer/picture.png")));
        shown = image.size();
    }
    ui->lb_img->setPixmap(QPixmap::fromImage(image));
    // The layout goes by the photo's own size; the picture is only decoded smaller.
    image_width = image.isNull() ? 0 : shown.width();
    image_height = image.isNull() ? 0 : shown.height();
    fit_picture();
    update();
}

void dialog_photo_show::fit_picture()
{
    const int wc = ui->wg_content->width();
    const int hc = ui->wg_content->height();
    if (image_width <= 0 || image_height <= 0)
        return;
    double scale = 1;
    // The 10 pixels leave a margin of 5 on each side. A 1580 x 1180 photo in an 800 x 600 area
    // gets scale 0.5, so 790 x 590 at (5, 5); a 200 x 100 one keeps its size at (300, 250). An
    // area under 10 pixels makes the scale negative, which qMax turns into an empty label.
    if (image_width > wc - 10 || image_height > hc - 10)
        scale = qMin(double(wc - 10) / image_width, double(hc - 10) / image_height);
    // Never enlarged; floor, as a picture may not spill over the area.
    const int w = qMax(0, int(scale * image_width));
    const int h = qMax(0, int(scale * image_height));
    ui->lb_img->setGeometry((wc - w) / 2, (hc - h) / 2, w, h);
}

void dialog_photo_show::resizeEvent(QResizeEvent* event)
{
    class_dialog_base::resizeEvent(event);
    const int w = width();
    const int h = height();
    ui->wg_title->setGeometry(0, 0, w, 48);
    ui->wg_content->setGeometry(0, 48, w, h - 48);
    const int half = (h - 48) / 2;
    // Centres the 80 pixel arrows in the area below the 48 pixel title: 48 + half - 40 is half +
    // 8. At a height of 648, half is 300 and top 308. Where that sum would be negative, 48 is
    // used.
    const int top = half < -8 ? 48 : half + 8;
    ui->btn_pre->setGeometry(20, top, 80, 80);
    ui->btn_next->setGeometry(w < 100 ? 100 : w - 100, top, 80, 80);
    ui->wg_content->lower();
    ui->btn_pre->raise();
    ui->btn_next->raise();
    ui->lb_imageTip->raise();
    // Last, because it reads the content area's new size.
    fit_picture();
}

void dialog_photo_show::on_btn_max_clicked()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    // If changeEvent has already applied the look, this call finds the flag up to date and returns
    // at once.
    apply_max_look();
}

void dialog_photo_show::changeEvent(QEvent* event)
{
    class_dialog_base::changeEvent(event);
    // The window system may change the state too: the look and the flag follow it.
    if (event->type() == QEvent::WindowStateChange)
        apply_max_look();
}

void dialog_photo_show::apply_max_look()
{
    const bool full = isFullScreen();
    if (full == maximised)
        return;
    maximised = full;
    class_style_sheet::apply(ui->btn_max,
                             viewer_style(full ? "button_max_max.qss" : "button_max_normal.qss"));
    ui->wg_title->setStyleSheet(QLatin1String(full ? title_full : title_normal));
    ui->wg_content->setStyleSheet(QLatin1String(full ? content_full : content_normal));
}

void dialog_photo_show::on_btn_close_clicked()
{
    maximised = false;
    done(QDialog::Rejected);
}

// These two slots leave one arrow visible, whether or not there is a photo in that direction; the
// click handlers check the ends of the list themselves.
void dialog_photo_show::slot_photo_view_mouse_move_left()
{
    ui->btn_pre->show();
    ui->btn_next->hide();
}

void dialog_photo_show::slot_photo_view_mouse_move_right()
{
    ui->btn_pre->hide();
    ui->btn_next->show();
}
