// Paints the help page's pictures into a folder:
//   make_help_pictures <folder>
// image_1.png and image_2.png (the device's front with its button, or its LED
// row, marked), black_point_selected.png and black_point_unselected.png (the
// legend's lit and flashing marks) and help_picture.png (the LED table).
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor blue(0x1b, 0x6a, 0xd5);
const QColor red(0xe0, 0x2a, 0x2a);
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

enum class led
{
    off,
    lit,
    flashing
};

struct led_state
{
    led how;
    bool is_red;
};

struct table_row
{
    const char* group;
    led_state positioning, signal, battery;
    const char* meaning;
};

constexpr led_state off{led::off, false};
constexpr led_state blue_lit{led::lit, false};
constexpr led_state blue_flash{led::flashing, false};
constexpr led_state red_lit{led::lit, true};
constexpr led_state red_flash{led::flashing, true};

const table_row rows[] = {
    {"電源", blue_lit, blue_lit, blue_lit, "電源を入れた直後"},
    {"電源", blue_lit, blue_lit, blue_lit, "電源を切っているとき"},
    {"電波", off, blue_flash, off, "圏内"},
    {"電波", off, red_flash, off, "圏外"},
    {"電波", off, red_lit, off, "オフラインモード ※"},
    {"電池", off, off, red_flash, "電池残量が少ない"},
    {"電池", off, off, red_lit, "充電中"},
    {"電池", off, off, blue_lit, "充電完了"},
    {"測位", blue_lit, off, off, "現在地を測位中"},
    {"測位", blue_flash, off, off, "連続測位中"},
    {"測位", red_lit, off, off, "測位できませんでした"},
    {"その他", red_lit, red_lit, off, "ソフトウェア更新中"},
    {"その他", red_lit, red_lit, red_lit, "オールリセット中"},
    {"その他", red_flash, red_flash, red_flash, "USIMカードのエラー"},
    {"その他", red_lit, blue_lit, red_lit, "オーナー登録モード"},
};

void paint_led(QPainter& p, const QPointF& c, const led_state& s)
{
    const QColor colour = s.is_red ? red : blue;
    switch (s.how) {
    case led::off:
        return;
    case led::lit:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(c, 7, 7);
        return;
    case led::flashing: {
        QPen pen(colour, 2.2);
        pen.setDashPattern({2.0, 1.5});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 6.5, 6.5);
        return;
    }
    }
}

QImage led_table()
{
    const int w = 646;
    const int h = 422;
    const int head = 30;
    const int row_h = 24;
    const int cols[] = {0, 92, 180, 268, 356, w}; // group, three LEDs, meaning
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setPixelSize(13);
    p.setFont(font);

    p.fillRect(QRect(0, 0, w, head), QColor(0x1b, 0x6a, 0xa5));
    p.setPen(Qt::white);
    const char* headings[] = {"", "測位LED", "電波LED", "電池LED", "状態"};
    for (int c = 0; c < 5; ++c)
        p.drawText(QRect(cols[c], 0, cols[c + 1] - cols[c], head), Qt::AlignCenter,
                   QString::fromUtf8(headings[c]));

    const int n = int(std::size(rows));
    for (int r = 0; r < n; ++r) {
        const int y = head + r * row_h;
        if (r % 2)
            p.fillRect(QRect(cols[1], y, w - cols[1], row_h), QColor(0xf4, 0xf8, 0xfb));
        const led_state* states[] = {&rows[r].positioning, &rows[r].signal, &rows[r].battery};
        for (int c = 0; c < 3; ++c)
            paint_led(p, QPointF((cols[c + 1] + cols[c + 2]) / 2.0, y + row_h / 2.0), *states[c]);
        p.setPen(ink);
        p.drawText(QRect(cols[4] + 12, y, cols[5] - cols[4] - 12, row_h), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(rows[r].meaning));
    }
    // The group names, one cell over each run of rows.
    p.setPen(ink);
    for (int r = 0; r < n;) {
        int end = r;
        while (end < n && qstrcmp(rows[end].group, rows[r].group) == 0)
            ++end;
        const QRect cell(cols[0], head + r * row_h, cols[1], (end - r) * row_h);
        p.fillRect(cell, QColor(0xe3, 0xec, 0xf4));
        p.drawText(cell, Qt::AlignCenter, QString::fromUtf8(rows[r].group));
        p.setPen(QPen(QColor(0x9d, 0xb3, 0xc7), 1));
        p.drawLine(0, cell.bottom() + 1, w, cell.bottom() + 1);
        p.setPen(ink);
        r = end;
    }
    p.setPen(QPen(QColor(0x9d, 0xb3, 0xc7), 1));
    p.setBrush(Qt::NoBrush);
    for (int c = 1; c < 5; ++c)
        p.drawLine(cols[c], head, cols[c], head + n * row_h);
    p.drawRect(QRect(0, 0, w - 1, head + n * row_h));

    QFont small = font;
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(ink);
    p.drawText(QRect(8, head + n * row_h + 4, w - 16, h - head - n * row_h - 4),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("※ 通信をしない設定にしているときです。"));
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
    ok = save(led_table(), folder + QStringLiteral("/help_picture.png")) && ok;
    return ok ? 0 : 1;
}
