/*
 * Draws a table of LED patterns and their meanings into an image, from constant rows of Japanese
 * source texts that are translated as they are drawn. paint works from back to front: heading
 * band, row stripes with LEDs and meanings, group cells over the first column, then grid lines and
 * footnote. Text is shrunk to its cell, with one common size for the headings, which heading_sizes
 * works out with the same cells and font as paint. texts gives the same strings as a list.
 */
#include "class_led_table.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <iterator>

namespace {

const QColor blue(0x1b, 0x6a, 0xd5);
const QColor red(0xe0, 0x2a, 0x2a);
const QColor ink(0x1d, 0x2b, 0x36);

enum class led
{
    off,
    lit,
    flashing
};

// is_red has no effect when how is off, since nothing is drawn then.
struct led_state
{
    led how;
    bool is_red;
};

// Holds untranslated source texts. QT_TRANSLATE_NOOP only marks them for extraction, and its
// context must stay "class_led_table" for tr in paint to find the translation. Rows of one group
// must stand next to each other, because paint makes one cell for each unbroken run.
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

// The table's rows; the texts are the device's Japanese ones, translated when drawn.
const table_row rows[] = {
    {QT_TRANSLATE_NOOP("class_led_table", "電源"), blue_lit, blue_lit, blue_lit,
     QT_TRANSLATE_NOOP("class_led_table", "電源を入れた直後")},
    {QT_TRANSLATE_NOOP("class_led_table", "電源"), blue_lit, blue_lit, blue_lit,
     QT_TRANSLATE_NOOP("class_led_table", "電源を切っているとき")},
    {QT_TRANSLATE_NOOP("class_led_table", "電波"), off, blue_flash, off,
     QT_TRANSLATE_NOOP("class_led_table", "圏内")},
    {QT_TRANSLATE_NOOP("class_led_table", "電波"), off, red_flash, off,
     QT_TRANSLATE_NOOP("class_led_table", "圏外")},
    {QT_TRANSLATE_NOOP("class_led_table", "電波"), off, red_lit, off,
     QT_TRANSLATE_NOOP("class_led_table", "オフラインモード ※")},
    {QT_TRANSLATE_NOOP("class_led_table", "電池"), off, off, red_flash,
     QT_TRANSLATE_NOOP("class_led_table", "電池残量が少ない")},
    {QT_TRANSLATE_NOOP("class_led_table", "電池"), off, off, red_lit,
     QT_TRANSLATE_NOOP("class_led_table", "充電中")},
    {QT_TRANSLATE_NOOP("class_led_table", "電池"), off, off, blue_lit,
     QT_TRANSLATE_NOOP("class_led_table", "充電完了")},
    {QT_TRANSLATE_NOOP("class_led_table", "測位"), blue_lit, off, off,
     QT_TRANSLATE_NOOP("class_led_table", "現在地を測位中")},
    {QT_TRANSLATE_NOOP("class_led_table", "測位"), blue_flash, off, off,
     QT_TRANSLATE_NOOP("class_led_table", "連続測位中")},
    {QT_TRANSLATE_NOOP("class_led_table", "測位"), red_lit, off, off,
     QT_TRANSLATE_NOOP("class_led_table", "測位できませんでした")},
    {QT_TRANSLATE_NOOP("class_led_table", "その他"), red_lit, red_lit, off,
     QT_TRANSLATE_NOOP("class_led_table", "ソフトウェア更新中")},
    {QT_TRANSLATE_NOOP("class_led_table", "その他"), red_lit, red_lit, red_lit,
     QT_TRANSLATE_NOOP("class_led_table", "オールリセット中")},
    {QT_TRANSLATE_NOOP("class_led_table", "その他"), red_flash, red_flash, red_flash,
     QT_TRANSLATE_NOOP("class_led_table", "USIMカードのエラー")},
    {QT_TRANSLATE_NOOP("class_led_table", "その他"), red_lit, blue_lit, red_lit,
     QT_TRANSLATE_NOOP("class_led_table", "オーナー登録モード")},
};

// Leaves its pen and brush set in the painter, so the caller must choose its own again before
// drawing anything else.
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
        // Dash lengths count in pen widths: at 2.2 wide, dashes are 4.4 long and gaps 3.3. The
        // broken, hollow ring tells flashing from the filled disc of a steady LED.
        pen.setDashPattern({2.0, 1.5});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 6.5, 6.5);
        return;
    }
    }
}

const char* const headings[] = {
    "", QT_TRANSLATE_NOOP("class_led_table", "測位LED"), QT_TRANSLATE_NOOP("class_led_table", "電波LED"),
    QT_TRANSLATE_NOOP("class_led_table", "電池LED"), QT_TRANSLATE_NOOP("class_led_table", "状態")};

// Explains the ※ mark that ends the offline-mode row's text.
const char* const footnote = QT_TRANSLATE_NOOP("class_led_table", "※ 通信をしない設定にしているときです。");

// The largest pixel size, up to the font's own, at which text fits cell.
int fitted_size(QFont font, const QRect& cell, int flags, const QString& text)
{
    // Sizes are tried downwards: text that fits at 11 but not at 12 gives 11. Size 8 is the floor
    // and is returned without being measured, so the text may still be too large for its cell
    // there.
    int size = font.pixelSize();
    for (; size > 8; --size) {
        font.setPixelSize(size);
        const QRect needed = QFontMetrics(font).boundingRect(cell, flags, text);
        if (needed.width() <= cell.width() && needed.height() <= cell.height())
            break;
    }
    return size;
}

constexpr int head = 30;
// One entry more than there are columns: column c runs from cols[c] to cols[c + 1].
constexpr int cols[] = {0, 92, 180, 268, 356, class_led_table::width}; // group, three LEDs, meaning
constexpr int heading_flags = Qt::AlignCenter | Qt::TextWordWrap;

QFont table_font()
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("WenQuanYi Zen Hei")});
    // Must be a pixel size: pixelSize() returns -1 for a font sized in points, and the fitting
    // loops would then try no size at all.
    font.setPixelSize(13);
    return font;
}

// Two pixels are kept free on either side: column 1 spans 92 to 180, so its text gets 84 pixels
// starting at 94.
QRect heading_cell(int c)
{
    return QRect(cols[c], 0, cols[c + 1] - cols[c], head).adjusted(2, 0, -2, 0);
}

// A translation may be longer than the Japanese text the table was laid out for:
// it is drawn smaller until it fits its cell.
void draw_fitted(QPainter& p, const QRect& cell, int flags, const QString& text)
{
    const QFont before = p.font();
    QFont font = before;
    // If no size fits, the text is drawn at 9, the last size tried. The painter's former font is
    // put back afterwards, so one long text does not shrink the next.
    for (int size = font.pixelSize(); size > 8; --size) {
        font.setPixelSize(size);
        p.setFont(font);
        const QRect needed = p.boundingRect(cell, flags, text);
        if (needed.width() <= cell.width() && needed.height() <= cell.height())
            break;
    }
    p.drawText(cell, flags, text);
    p.setFont(before);
}

} // namespace

QImage class_led_table::paint(qreal device_pixel_ratio)
{
    const int w = width;
    const int h = height;
    const int row_h = 24;
    // A ratio of zero or below counts as 1, which avoids an empty image.
    const qreal ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    // Drawn at the screen's own resolution: sharp on a screen scaled by 2.
    QImage image(qRound(w * ratio), qRound(h * ratio), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is made, so that everything below is laid out in logical units: at a
    // ratio of 2, a row of 24 covers 48 image pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = table_font();
    p.setFont(font);

    p.fillRect(QRect(0, 0, w, head), QColor(0x1b, 0x6a, 0xa5));
    p.setPen(Qt::white);
    // One size for the whole heading row: the one that fits its longest text.
    const QList<int> sizes = heading_sizes();
    QFont heading_font = font;
    heading_font.setPixelSize(*std::min_element(sizes.begin(), sizes.end()));
    p.setFont(heading_font);
    for (int c = 0; c < 5; ++c)
        p.drawText(heading_cell(c), heading_flags, tr(headings[c]));
    p.setFont(font);

    const int n = int(std::size(rows));
    for (int r = 0; r < n; ++r) {
        // Row 3, for example, starts at 30 + 3 * 24 = 102.
        const int y = head + r * row_h;
        if (r % 2)
            p.fillRect(QRect(cols[1], y, w - cols[1], row_h), QColor(0xf4, 0xf8, 0xfb));
        const led_state* states[] = {&rows[r].positioning, &rows[r].signal, &rows[r].battery};
        for (int c = 0; c < 3; ++c)
            paint_led(p, QPointF((cols[c + 1] + cols[c + 2]) / 2.0, y + row_h / 2.0), *states[c]);
        // Needed in each row, because paint_led may have left a coloured pen or none.
        p.setPen(ink);
        draw_fitted(p, QRect(cols[4] + 12, y, cols[5] - cols[4] - 12, row_h),
                    Qt::AlignVCenter | Qt::AlignLeft, tr(rows[r].meaning));
    }
    // The group names, one cell over each run of rows.
    p.setPen(ink);
    // Finds the end of the run that starts at r. The first comparison is of a row with itself, so
    // end moves at least one row on and the loop finishes. For r = 2 the run ends at 5: the cell
    // starts at 30 + 48 = 78, is 72 high, and its closing line lies at 150, where row 5 begins.
    for (int r = 0; r < n;) {
        int end = r;
        while (end < n && qstrcmp(rows[end].group, rows[r].group) == 0)
            ++end;
        const QRect cell(cols[0], head + r * row_h, cols[1], (end - r) * row_h);
        p.fillRect(cell, QColor(0xe3, 0xec, 0xf4));
        draw_fitted(p, cell.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, tr(rows[r].group));
        p.setPen(QPen(QColor(0x9d, 0xb3, 0xc7), 1));
        p.drawLine(0, cell.bottom() + 1, w, cell.bottom() + 1);
        p.setPen(ink);
        r = end;
    }
    p.setPen(QPen(QColor(0x9d, 0xb3, 0xc7), 1));
    // Without this the frame would be filled with the brush of the last lit LED, covering the
    // table.
    p.setBrush(Qt::NoBrush);
    for (int c = 1; c < 5; ++c)
        p.drawLine(cols[c], head, cols[c], head + n * row_h);
    // The outline is drawn at x = 0 and x = w - 1, so the right edge stays inside the image.
    p.drawRect(QRect(0, 0, w - 1, head + n * row_h));

    QFont small = font;
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(ink);
    // Takes what is left below the grid: 15 rows end at 390, so the note's cell starts at 394 and
    // reaches down to the image's height.
    draw_fitted(p, QRect(8, head + n * row_h + 4, w - 16, h - head - n * row_h - 4),
                Qt::AlignLeft | Qt::AlignVCenter, tr(footnote));
    return image;
}

// Gives one entry for each heading that has text, all with the same value: the smallest of the
// fitted sizes. The empty first heading is skipped, so an index here is one less than the
// column's.
QList<int> class_led_table::heading_sizes()
{
    QList<int> out;
    QList<int> fitted;
    for (int c = 0; c < 5; ++c)
        if (*headings[c])
            fitted << fitted_size(table_font(), heading_cell(c), heading_flags, tr(headings[c]));
    const int common = *std::min_element(fitted.begin(), fitted.end());
    for (int i = 0; i < fitted.size(); ++i)
        out << common;
    return out;
}

// The order is headings, then group and meaning row by row, then the footnote. Group names repeat
// with each row, which makes 4 + 30 + 1 = 35 strings.
QStringList class_led_table::texts()
{
    QStringList out;
    for (const char* heading : headings)
        if (*heading)
            out << tr(heading);
    for (const table_row& row : rows)
        out << tr(row.group) << tr(row.meaning);
    out << tr(footnote);
    return out;
}
