// Paints the viewer's marker pictures and its photo placeholder into a folder:
//   make_viewer_pictures <folder>
// log_point_<n>_{normal,focused,normal_pic,focused_pic,start,end}.png for the five
// group colours, and picture.png.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>

namespace {

// The two fills of one colour group: light for the normal pictures, dark for the focused, start
// and end ones. The pointers refer to string literals and own nothing.
struct group_colours
{
    const char* light;
    const char* dark;
};

// The order sets the file numbers: the first pair paints log_point_1. The loop in main runs to a
// fixed 5, so a change in the number of pairs must be made there too.
const group_colours groups[] = {
    {"#8FE6FF", "#10ABDE"}, {"#FF6464", "#E92F2F"}, {"#63D73A", "#3DB413"},
    {"#D85DD3", "#A831A3"}, {"#959595", "#6A6A6A"},
};

enum class mark
{
    none,
    photo,
    start,
    end
};

// Paints a filled disc with a white outline, then the symbol for m in white on top. The symbol's
// measures derive from size, so it grows with the picture.
QImage dot(int size, const QColor& fill, mark m)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill the corners around the disc would show
    // them.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, size - 2, size - 2);
    p.setPen(QPen(QColor(255, 255, 255), 1.6));
    p.setBrush(fill);
    // The further half pixel leaves room for the pen, which reaches 0.8 beyond the ellipse's edge:
    // 1.5 - 0.8 keeps the outline 0.7 inside the picture.
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF c = box.center();
    // At size 20 the centre is 10 and r is 4, so the end square is 6.8 wide and the start triangle
    // runs from x 6.8 to its tip at 14.4.
    const double r = size / 5.0;
    switch (m) {
    case mark::none:
        break;
    case mark::photo:
        p.drawRect(QRectF(c.x() - r, c.y() - r * 0.7, 2 * r, 1.4 * r));
        // The disc's own colour again, so that the circle shows as a hole in the white rectangle.
        p.setBrush(fill);
        p.drawEllipse(c, r * 0.45, r * 0.45);
        break;
    case mark::start: {
        QPolygonF triangle;
        triangle << QPointF(c.x() - r * 0.8, c.y() - r) << QPointF(c.x() + r * 1.1, c.y())
                 << QPointF(c.x() - r * 0.8, c.y() + r);
        p.drawPolygon(triangle);
        break;
    }
    case mark::end:
        p.drawRect(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, 1.7 * r, 1.7 * r));
        break;
    }
    return image;
}

QImage placeholder()
{
    QImage image(100, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#e4e7eb"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#b9c0c9"));
    QPainterPath hills;
    hills.moveTo(10, 75);
    hills.lineTo(38, 40);
    hills.lineTo(55, 60);
    hills.lineTo(68, 48);
    hills.lineTo(90, 75);
    hills.closeSubpath();
    p.drawPath(hills);
    p.drawEllipse(QPointF(72, 26), 8, 8);
    p.setPen(QPen(QColor("#b9c0c9"), 2));
    // Without this the frame would be filled and cover the hills and the circle.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5, 5, 90, 80));
    return image;
}

// The format is given outright, so it does not depend on the path's ending. A failure is reported
// here, and callers only collect the result.
bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "make_viewer_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

// Returns 2 for wrong usage, 1 when the folder or a picture could not be written, and 0 when all
// were.
int main(int argc, char** argv)
{
    // Qt takes the options it knows out of argc and argv here, so the count below sees only what
    // is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_viewer_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    bool ok = true;
    for (int i = 0; i < 5; ++i) {
        const QString base = folder + QStringLiteral("/log_point_%1_").arg(i + 1);
        const QColor light(groups[i].light);
        const QColor dark(groups[i].dark);
        // With &= the call on the right is made even after a failure, so one unwritable picture
        // does not keep the others from being painted.
        ok &= save(dot(12, light, mark::none), base + QStringLiteral("normal.png"));
        ok &= save(dot(14, dark, mark::none), base + QStringLiteral("focused.png"));
        ok &= save(dot(16, light, mark::photo), base + QStringLiteral("normal_pic.png"));
        ok &= save(dot(18, dark, mark::photo), base + QStringLiteral("focused_pic.png"));
        ok &= save(dot(20, dark, mark::start), base + QStringLiteral("start.png"));
        ok &= save(dot(20, dark, mark::end), base + QStringLiteral("end.png"));
    }
    ok &= save(placeholder(), folder + QStringLiteral("/picture.png"));
    return ok ? 0 : 1;
}
