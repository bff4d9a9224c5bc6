// Paints the help page's pictures into a folder:
//   make_help_pictures <folder>
// image_1.png and image_2.png (the device's front with its button, or its LED
// row, marked), black_point_selected.png and black_point_unselected.png (the
// legend's lit and flashing marks). The LED table is drawn by the page itself,
// in the interface's language (class_led_table).
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor mark_colour(0xf0, 0x8c, 0x00);
const QColor ink(0x1d, 0x2b, 0x36);

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The device from the front: a rounded body, three LEDs along the top and
// one round button below them. Returns the LED row's and the button's boxes.
void paint_device(QPainter& p, QRectF& led_row, QRectF& button)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(12, 6, 52, 98);
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    shade.setColorAt(1, QColor(0xd2, 0xd8, 0xde));
    p.setPen(QPen(QColor(0x6b, 0x77, 0x82), 1.5));
    p.setBrush(shade);
    p.drawRoundedRect(body, 14, 14);
    const double y = 26;
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(0x55, 0x60, 0x6a), 1));
        p.setBrush(QColor(0x9a, 0xa6, 0xb1));
        p.drawEllipse(QPointF(26 + i * 12, y), 3, 3);
    }
    led_row = QRectF(18, y - 7, 40, 14);
    const QPointF centre(38, 70);
    p.setPen(QPen(QColor(0x55, 0x60, 0x6a), 1.5));
    QRadialGradient knob(centre, 12);
    knob.setColorAt(0, QColor(0xff, 0xff, 0xff));
    knob.setColorAt(1, QColor(0xb8, 0xc2, 0xcc));
    p.setBrush(knob);
    p.drawEllipse(centre, 11, 11);
    button = QRectF(centre.x() - 16, centre.y() - 16, 32, 32);
}

void mark(QPainter& p, const QRectF& box, bool round)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mark_colour, 2.5));
    if (round)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, 5, 5);
}

QImage device_picture(bool mark_button)
{
    QImage image = canvas(76, 110);
    QPainter p(&image);
    QRectF leds;
    QRectF button;
    paint_device(p, leds, button);
    if (mark_button)
        mark(p, button, true);
    else
        mark(p, leds, false);
    return image;
}

QImage legend_dot(bool lit)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (lit) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(2, 2, 12, 12));
    } else {
        QPen pen(ink, 1.6);
        pen.setDashPattern({2.0, 1.6});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    }
    return image;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "make_help_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_help_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    bool ok = save(device_picture(true), folder + QStringLiteral("/image_1.png"));
    ok = save(device_picture(false), folder + QStringLiteral("/image_2.png")) && ok;
    ok = save(legend_dot(true), folder + QStringLiteral("/black_point_selected.png")) && ok;
    ok = save(legend_dot(false), folder + QStringLiteral("/black_point_unselected.png")) && ok;
    return ok ? 0 : 1;
}
