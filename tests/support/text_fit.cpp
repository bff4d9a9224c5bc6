#include "text_fit.h"

#include "class_hub_tab_bar.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace td_test {

namespace {
int measured = 0;

QString size_text(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

QString shown(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString problem(const QWidget* w, const QString& text, const QSize& needed, const QSize& has)
{
    return QStringLiteral("%1 %2: needs %3, has %4")
        .arg(widget_path(w), shown(text), size_text(needed), size_text(has));
}

bool fits(const QSize& needed, const QSize& has)
{
    return needed.width() <= has.width() && needed.height() <= has.height();
}

// The text as drawn: a mnemonic's "&" is not shown, "&&" shows one.
QString drawn(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

// One line of text is drawn with its line box placed in the room by the
// vertical alignment; the box is taller than the letters (the faces' ascent,
// descent and leading, CJK faces' most of all), so it is the letters that
// must lie inside the room, not the whole box. Where the letters reach from
// and to, from the room's top.
QPair<qreal, qreal> letters_span(const QFont& font, const QString& shown_text, int room_height,
                                 Qt::Alignment alignment)
{
    QTextLayout layout(shown_text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return {0, 0};
    qreal top = (room_height - line.height()) / 2;
    if (alignment & Qt::AlignTop)
        top = 0;
    else if (alignment & Qt::AlignBottom)
        top = room_height - line.height();
    const qreal baseline = top + line.ascent();
    const QRectF letters = QFontMetricsF(font).tightBoundingRect(shown_text);
    return {baseline + letters.top(), baseline + letters.bottom()};
}

bool letters_fit(const QFont& font, const QString& shown_text, int room_height, Qt::Alignment alignment)
{
    const auto span = letters_span(font, shown_text, room_height, alignment);
    return span.first >= -0.5 && span.second <= room_height + 0.5;
}

// Width as the layout measures the text; height by the letters of a single
// line, by the line boxes of several.
// (Buttons show mnemonics; a label only with a buddy.)
bool text_fits(const QFont& font, const QString& text, const QSize& needed, const QSize& has,
               Qt::Alignment alignment, bool mnemonic = true)
{
    if (needed.width() > has.width())
        return false;
    if (text.contains(QLatin1Char('\n')))
        return needed.height() <= has.height();
    return letters_fit(font, mnemonic ? drawn(text) : text, has.height(), alignment);
}

// The room a text with an icon needs, as the styles lay a button's label out.
QSize label_size(const QFontMetrics& fm, const QString& text, const QIcon& icon, const QSize& icon_size)
{
    QSize size = fm.size(Qt::TextShowMnemonic, text);
    if (!icon.isNull()) {
        size.rwidth() += icon_size.width() + 4;
        size.setHeight(qMax(size.height(), icon_size.height()));
    }
    return size;
}

// A style sheet may draw a checked push button in another weight than its
// unchecked state (the title bar's tabs are bold when checked), which the
// widget's font does not tell: a checkable push button must fit both.
QList<QFont> fonts_of(const QAbstractButton* b)
{
    QList<QFont> fonts{b->font()};
    if (qobject_cast<const QPushButton*>(b) && b->isCheckable() && !b->font().bold()) {
        QFont bold = b->font();
        bold.setBold(true);
        fonts << bold;
    }
    return fonts;
}

// Characters read as one word with their neighbours of the same kind: a
// number with its unit and a Latin word ("4.56km/h", "geo-fence"), a katakana
// word ("カロリー"), and the few Chinese and Japanese words the program's
// texts end their sentences with.
enum class script_run
{
    none,
    latin,
    katakana
};

script_run run_of(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '.' || u == '/' ||
        u == '-' || u == '%')
        return script_run::latin;
    if ((u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC)
        return script_run::katakana;
    return script_run::none;
}

const char16_t* const whole_words[] = {u"稍候", u"稍後", u"ください"};

// Where a wrapped plain text breaks a word: the two sides of the break, or
// nothing.
QString broken_word(const QString& text, const QFont& font, int width)
{
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        QList<int> breaks;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (line.textStart() > 0)
                breaks << line.textStart();
        }
        layout.endLayout();
        for (int at : breaks) {
            const QChar before = paragraph.at(at - 1), after = paragraph.at(at);
            bool broken = run_of(before) != script_run::none && run_of(before) == run_of(after);
            for (const char16_t* w : whole_words) {
                const QString word = QString::fromUtf16(w);
                for (int i = paragraph.indexOf(word); i >= 0 && !broken; i = paragraph.indexOf(word, i + 1))
                    broken = i < at && at < i + word.size();
            }
            if (broken)
                return paragraph.mid(qMax(0, at - 6), qMin(6, at)) + QStringLiteral("\" | \"") +
                       paragraph.mid(at, 6);
        }
    }
    return QString();
}

void check_label(const QLabel* label, QStringList& out)
{
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return;
    QSize needed;
    if (label->wordWrap()) {
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        const int m = label->margin();
        const int width = label->contentsRect().adjusted(m, m, -m, -m).width() - qMax(0, label->indent());
        const QString broken = rich ? QString() : broken_word(label->text(), label->font(), width);
        if (!broken.isEmpty())
            out << QStringLiteral("%1 %2: wraps inside a word (\"%3\") at %4 px")
                       .arg(widget_path(label), shown(label->text()), broken)
                       .arg(width);
        needed = QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
        if (needed.height() < 0)
            needed.setHeight(label->sizeHint().height());
        if (!fits(needed, label->size()))
            out << problem(label, label->text(), needed, label->size());
        return;
    }
    needed = label->sizeHint();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        if (!fits(needed, label->size()))
            out << problem(label, label->text(), needed, label->size());
        return;
    }
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // The width the label asks for holds its frame and margins.
    const QSize has(label->width(), room.height());
    if (!text_fits(label->font(), label->text(), needed, has, label->alignment(), label->buddy() != nullptr))
        out << problem(label, label->text(), needed, label->size());
}

void check_push_button(const QPushButton* b, QStringList& out)
{
    if (b->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.features = QStyleOptionButton::None;
    if (b->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    if (b->menu())
        opt.features |= QStyleOptionButton::HasMenu;
    if (b->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    if (b->isChecked())
        opt.state |= QStyle::State_On;
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    if (b->menu())
        contents.setWidth(contents.width() -
                          b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b));
    for (const QFont& font : fonts_of(b)) {
        const QSize needed = label_size(QFontMetrics(font), b->text(), b->icon(), b->iconSize());
        if (!text_fits(font, b->text(), needed, contents.size(), Qt::AlignVCenter)) {
            out << problem(b, b->text(), needed, contents.size());
            return;
        }
    }
}

void check_indicator_button(const QAbstractButton* b, QStyle::SubElement element, QStringList& out)
{
    if (b->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const QRect contents = b->style()->subElementRect(element, &opt, b);
    const QRect indicator =
        b->style()->subElementRect(element == QStyle::SE_CheckBoxContents ? QStyle::SE_CheckBoxIndicator
                                                                          : QStyle::SE_RadioButtonIndicator,
                                   &opt, b);
    if (!b->rect().contains(indicator)) {
        out << QStringLiteral("%1 %2: its indicator %3 at %4,%5 is cut by its %6")
                   .arg(widget_path(b), shown(b->text()), size_text(indicator.size()))
                   .arg(indicator.x())
                   .arg(indicator.y())
                   .arg(size_text(b->size()));
        return;
    }
    for (const QFont& font : fonts_of(b)) {
        const QSize needed = label_size(QFontMetrics(font), b->text(), b->icon(), b->iconSize());
        // The text is drawn from the contents rectangle's left edge to the button's right edge.
        const QSize has(b->rect().right() - contents.left() + 1, contents.height());
        if (!text_fits(font, b->text(), needed, has, Qt::AlignVCenter)) {
            out << problem(b, b->text(), needed, has);
            return;
        }
    }
}

void check_group_box(const QGroupBox* g, QStringList& out)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    // The style makes the title's area as large as it draws the text; the
    // text is cut where the box is smaller than that area.
    const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QSize has(g->width() - qMax(0, title.left()), g->height() - qMax(0, title.top()));
    if (!fits(title.size(), has))
        out << problem(g, g->title(), title.size(), has);
}

// Where a single line of text is drawn in room, horizontally by the
// alignment, vertically by its letters.
QRect text_area(const QFont& font, const QString& shown_text, const QRect& room, Qt::Alignment alignment)
{
    const int width = QFontMetrics(font).size(0, shown_text).width();
    int left = room.left();
    if (alignment & Qt::AlignRight)
        left = room.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        left = room.left() + (room.width() - width) / 2;
    const auto span = letters_span(font, shown_text, room.height(), alignment);
    return QRect(QPoint(left, room.top() + qRound(span.first)),
                 QPoint(left + width - 1, room.top() + qRound(span.second) - 1));
}

// The part of a widget its text is drawn on: for one line of plain text
// only where its letters are, else the whole widget.
QRect text_area_of(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich || label->wordWrap() || label->text().contains(QLatin1Char('\n')))
            return w->rect();
        const int m = label->margin();
        return text_area(label->font(), label->buddy() ? drawn(label->text()) : label->text(),
                         label->contentsRect().adjusted(m, m, -m, -m), label->alignment());
    }
    if (auto* push = qobject_cast<const QPushButton*>(w)) {
        if (push->text().contains(QLatin1Char('\n')) || !push->icon().isNull())
            return w->rect();
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = push->text();
        const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        return text_area(push->font(), drawn(push->text()), contents, Qt::AlignCenter);
    }
    return w->rect();
}

// A widget placed by fixed positions may reach past its parent, which cuts
// off what it draws there; inside a scroll area's viewport there is room to
// scroll. Only the part the text is drawn on counts.
void check_inside_parents(const QWidget* w, const QString& text, QStringList& out)
{
    QRect rect = text_area_of(w);
    const QWidget* child = w;
    for (const QWidget* parent = w->parentWidget(); parent && !child->isWindow();
         child = parent, parent = parent->parentWidget()) {
        rect.translate(child->pos());
        // Cut by what lies between (a widget draws nothing outside itself).
        if (child != w)
            rect &= QRect(child->pos(), child->size());
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
            if (area->viewport() == parent)
                return;
        if (!parent->rect().contains(rect)) {
            out << QStringLiteral("%1 %2: reaches past %3 (%4 at %5,%6 in %7)")
                       .arg(widget_path(w), shown(text), widget_path(parent), size_text(rect.size()))
                       .arg(rect.x())
                       .arg(rect.y())
                       .arg(size_text(parent->size()));
            return;
        }
    }
}

// A page in a scroll area scrolls down to what lies below; a text wider
// than the view would have to be scrolled sideways to be read, and is cut
// at the view's edge until it is.
void check_scroll_area(const QScrollArea* area, QStringList& out)
{
    const QWidget* page = area->widget();
    if (!page || !page->isVisible() || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return;
    const int wider = area->horizontalScrollBar()->maximum();
    if (wider > 0)
        out << QStringLiteral("%1: its page needs %2 px more than the view's width %3")
                   .arg(widget_path(area))
                   .arg(wider)
                   .arg(area->viewport()->width());
}

// A month grid shows its weekday row, its seven columns and its six weeks,
// each cell inside the view and each text inside its cell.
void check_calendar(const QCalendarWidget* calendar, QStringList& out)
{
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!view || !view->isVisible() || !view->model())
        return;
    const QAbstractItemModel* model = view->model();
    const QRect viewport = view->viewport()->rect();
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const QString text = model->data(index, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            ++measured;
            const QRect cell = view->visualRect(index);
            QFont font = view->font();
            const QVariant own_font = model->data(index, Qt::FontRole);
            if (own_font.canConvert<QFont>())
                font = own_font.value<QFont>().resolve(font);
            const QSize needed = QFontMetrics(font).size(0, text);
            const QString where =
                QStringLiteral("%1[row %2, column %3]").arg(widget_path(calendar)).arg(r).arg(c);
            if (cell.isEmpty() || !viewport.contains(cell)) {
                out << QStringLiteral("%1 %2: cell %3 at %4,%5 outside the grid's %6")
                           .arg(where, shown(text), size_text(cell.size()))
                           .arg(cell.x())
                           .arg(cell.y())
                           .arg(size_text(viewport.size()));
                return;
            }
            if (!text_fits(font, text, needed, cell.size(), Qt::AlignCenter, false)) {
                out << QStringLiteral("%1 %2: needs %3, has %4")
                           .arg(where, shown(text), size_text(needed), size_text(cell.size()));
                return;
            }
        }
    }
}

// The room a line edit draws its text in: its contents inside the frame, the
// text margins and the edit's own two pixels each side.
QRect line_edit_room(const QLineEdit* edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (edit->hasFrame())
        opt.features = QStyleOptionFrame::None;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins m = edit->textMargins();
    return room.adjusted(m.left() + 2, m.top(), -(m.right() + 2), -m.bottom());
}

// A line edit's contents are read whole: a text that needs more than the
// edit's room scrolls out of sight.
void check_line_edit_text(const QWidget* where, const QLineEdit* edit, const QString& text, QStringList& out)
{
    if (text.isEmpty())
        return;
    ++measured;
    const QRect room = line_edit_room(edit);
    const QSize needed(QFontMetrics(edit->font()).horizontalAdvance(text),
                       QFontMetrics(edit->font()).height());
    if (!text_fits(edit->font(), text, needed, room.size(), Qt::AlignVCenter, false))
        out << problem(where, text, needed, room.size());
}

void check_line_edit(const QLineEdit* edit, QStringList& out)
{
    // A spin box's and a combo box's edits are measured with their owners.
    if (qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) ||
        qobject_cast<const QComboBox*>(edit->parentWidget()))
        return;
    // An empty edit shows its placeholder, and has the height of a line for
    // what will be typed.
    if (!edit->displayText().isEmpty()) {
        check_line_edit_text(edit, edit, edit->displayText(), out);
    } else if (!edit->placeholderText().isEmpty()) {
        check_line_edit_text(edit, edit, edit->placeholderText(), out);
    } else if (!edit->isReadOnly()) {
        ++measured;
        const QRect room = line_edit_room(edit);
        const QString line = QStringLiteral("Mg");
        if (!letters_fit(edit->font(), line, room.height(), Qt::AlignVCenter))
            out << problem(edit, QStringLiteral("(a typed line)"),
                           QSize(room.width(), QFontMetrics(edit->font()).height()), room.size());
    }
}

// A spin box shows its value, and a number box each value it may take, whole,
// beside arrows that have the room the style draws them in.
void check_spin_box(const QAbstractSpinBox* spin, QStringList& out)
{
    auto* edit = spin->findChild<QLineEdit*>();
    if (!edit)
        return;
    QStringList texts{edit->displayText()};
    if (auto* number = qobject_cast<const QSpinBox*>(spin)) {
        for (int value : {number->minimum(), number->maximum()}) {
            const QString special = value == number->minimum() ? number->specialValueText() : QString();
            texts << (special.isEmpty()
                          ? number->prefix() + number->locale().toString(value) + number->suffix()
                          : special);
        }
    }
    for (const QString& text : texts)
        check_line_edit_text(spin, edit, text, out);
    if (!spin->rect().contains(edit->geometry()))
        out << QStringLiteral("%1: its value's field %2 at %3,%4 reaches past the box's %5")
                   .arg(widget_path(spin), size_text(edit->size()))
                   .arg(edit->x())
                   .arg(edit->y())
                   .arg(size_text(spin->size()));
    if (spin->buttonSymbols() == QAbstractSpinBox::NoButtons)
        return;
    // Each arrow needs a few pixels each way to be seen as one and hit.
    const QSize least(7, 7);
    // A date field with a calendar to drop down is drawn as a combo box: its
    // drop-down button, and no arrows.
    auto* date = qobject_cast<const QDateTimeEdit*>(spin);
    if (date && date->calendarPopup()) {
        QStyleOptionComboBox combo;
        combo.initFrom(date);
        combo.editable = true;
        combo.frame = date->hasFrame();
        combo.subControls =
            QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
        const QRect button =
            date->style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, date);
        if (button.width() < least.width() || button.height() < least.height())
            out << QStringLiteral("%1: its drop-down button has %2, needs %3")
                       .arg(widget_path(spin), size_text(button.size()), size_text(least));
        return;
    }
    QStyleOptionSpinBox opt;
    opt.initFrom(spin);
    opt.buttonSymbols = spin->buttonSymbols();
    opt.frame = spin->hasFrame();
    opt.subControls =
        QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    for (auto control : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, control, spin);
        if (arrow.width() < least.width() || arrow.height() < least.height()) {
            out << QStringLiteral("%1: its %2 arrow has %3, needs %4")
                       .arg(widget_path(spin),
                            control == QStyle::SC_SpinBoxUp ? QStringLiteral("up") : QStringLiteral("down"),
                            size_text(arrow.size()), size_text(least));
            return;
        }
    }
}

// A list drawn by the style shows each entry on the lines its row was sized
// for: no line wider than the row, no last character wrapped onto a line of
// its own (it reads as an entry of its own), and no row sized at another
// width than it is drawn at (it shows an empty line beside its text).
void check_list_view(const QListView* view, QStringList& out)
{
    const QAbstractItemModel* model = view->model();
    if (!model || !view->isVisible() ||
        view->itemDelegate()->metaObject() != &QStyledItemDelegate::staticMetaObject)
        return;
    QStyle* style = view->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
        const QModelIndex index = model->index(r, view->modelColumn(), view->rootIndex());
        const QString text = model->data(index, Qt::DisplayRole).toString();
        if (text.isEmpty() || view->isRowHidden(r))
            continue;
        ++measured;
        QStyleOptionViewItem opt;
        opt.initFrom(view);
        opt.widget = view;
        opt.font = view->font();
        opt.rect = view->visualRect(index);
        opt.text = text;
        opt.features = QStyleOptionViewItem::HasDisplay;
        if (view->wordWrap())
            opt.features |= QStyleOptionViewItem::WrapText;
        opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        opt.decorationPosition = QStyleOptionViewItem::Left;
        opt.textElideMode = view->textElideMode();
        const QString where = QStringLiteral("%1[row %2]").arg(widget_path(view)).arg(r);
        const int width = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).width() - 2 * margin;
        QTextLayout layout(text, opt.font);
        QTextOption wrap;
        wrap.setWrapMode(view->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        QList<QTextLine> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << line;
        }
        layout.endLayout();
        for (const QTextLine& line : lines) {
            if (line.naturalTextWidth() > width + 0.5) {
                out << QStringLiteral("%1 %2: a line needs %3 px, the row has %4")
                           .arg(where, shown(text))
                           .arg(qCeil(line.naturalTextWidth()))
                           .arg(width);
                break;
            }
        }
        if (lines.size() > 1 && text.mid(lines.last().textStart()).trimmed().size() == 1)
            out << QStringLiteral("%1 %2: its last character %3 is wrapped onto a line of its own")
                       .arg(where, shown(text), shown(text.mid(lines.last().textStart()).trimmed()));
        const QSize hint = view->itemDelegate()->sizeHint(opt, index);
        if (opt.rect.height() >= hint.height() + QFontMetrics(opt.font).lineSpacing())
            out << QStringLiteral("%1 %2: its row is %3 px high, its text at the row's width needs %4")
                       .arg(where, shown(text))
                       .arg(opt.rect.height())
                       .arg(hint.height());
    }
}

// A cell's check box is drawn whole: the indicator the style draws lies inside
// the cell and the view.
bool check_indicator_in_cell(const QTableView* view, const QModelIndex& index, QStringList& out)
{
    const QRect cell = view->visualRect(index);
    if (!view->viewport()->rect().intersects(cell))
        return true;
    ++measured;
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.widget = view;
    opt.font = view->font();
    opt.rect = cell;
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    opt.checkState = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
    if (cell.contains(box) && view->viewport()->rect().contains(box))
        return true;
    out << QStringLiteral("%1[row %2, column %3]: its check box %4 at %5,%6 is cut by its cell %7 at %8,%9")
               .arg(widget_path(view))
               .arg(index.row())
               .arg(index.column())
               .arg(size_text(box.size()))
               .arg(box.x())
               .arg(box.y())
               .arg(size_text(cell.size()))
               .arg(cell.x())
               .arg(cell.y());
    return false;
}

// A header that draws a check box in a section says where (its invokable
// check_box_rect(int section), header coordinates): the box has the style's
// size and lies inside its section.
void check_header_check_box(const QHeaderView* header, QStringList& out)
{
    if (!header->isVisible() || !header->inherits("class_checkable_header"))
        return;
    ++measured;
    const int section = header->logicalIndexAt(0);
    QRect box;
    if (!QMetaObject::invokeMethod(const_cast<QHeaderView*>(header), "check_box_rect", Qt::DirectConnection,
                                   Q_RETURN_ARG(QRect, box), Q_ARG(int, section))) {
        out << QStringLiteral("%1: draws a check box whose place it does not tell").arg(widget_path(header));
        return;
    }
    const QSize least(header->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, header),
                      header->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, header));
    const QRect room(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                     header->height());
    if (!fits(least, box.size()) || !room.contains(box))
        out << QStringLiteral("%1: its check box %2 at %3,%4 (the style's needs %5) in its section %6")
                   .arg(widget_path(header), size_text(box.size()))
                   .arg(box.x())
                   .arg(box.y())
                   .arg(size_text(least), size_text(room.size()));
}

// A table drawn by the style shows each cell's text whole: no cell narrower
// than its text asks (the style would elide it, "2026/12/27 2...").
void check_table_view(const QTableView* view, QStringList& out)
{
    const QAbstractItemModel* model = view->model();
    if (!model || !view->isVisible() || view->objectName() == QLatin1String("qt_calendar_calendarview"))
        return;
    const QRect viewport = view->viewport()->rect();
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
        if (view->isRowHidden(r))
            continue;
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
            const QModelIndex index = model->index(r, c, view->rootIndex());
            const QString text = model->data(index, Qt::DisplayRole).toString();
            QAbstractItemDelegate* delegate = view->itemDelegate(index);
            if (!view->isColumnHidden(c) && model->data(index, Qt::CheckStateRole).isValid() &&
                !check_indicator_in_cell(view, index, out))
                return;
            // A stretched last column holds a preview, cut to its room by design.
            const bool stretched =
                view->horizontalHeader()->stretchLastSection() &&
                c == view->horizontalHeader()->logicalIndex(view->horizontalHeader()->count() - 1);
            if (text.isEmpty() || stretched || view->isColumnHidden(c) || !delegate ||
                delegate->metaObject() != &QStyledItemDelegate::staticMetaObject)
                continue;
            const QRect cell = view->visualRect(index);
            if (!viewport.intersects(cell))
                continue;
            ++measured;
            QStyleOptionViewItem opt;
            opt.initFrom(view);
            opt.widget = view;
            opt.font = view->font();
            const QVariant own_font = model->data(index, Qt::FontRole);
            if (own_font.canConvert<QFont>())
                opt.font = own_font.value<QFont>().resolve(view->font());
            opt.fontMetrics = QFontMetrics(opt.font);
            opt.rect = cell;
            opt.textElideMode = view->textElideMode();
            if (view->wordWrap())
                opt.features |= QStyleOptionViewItem::WrapText;
            const QSize needed = delegate->sizeHint(opt, index);
            if (needed.width() > cell.width() && !view->wordWrap()) {
                out << QStringLiteral("%1[row %2, column %3] %4: needs %5, has %6")
                           .arg(widget_path(view))
                           .arg(r)
                           .arg(c)
                           .arg(shown(text), size_text(needed), size_text(cell.size()));
                return;
            }
        }
    }
}

QString text_of(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->pixmap(Qt::ReturnByValue).isNull() ? QString() : label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return QString();
}

void check_widget(const QWidget* w, QStringList& out)
{
    if (!text_of(w).isEmpty())
        ++measured;
    if (auto* label = qobject_cast<const QLabel*>(w))
        check_label(label, out);
    else if (auto* push = qobject_cast<const QPushButton*>(w))
        check_push_button(push, out);
    else if (auto* check = qobject_cast<const QCheckBox*>(w))
        check_indicator_button(check, QStyle::SE_CheckBoxContents, out);
    else if (auto* radio = qobject_cast<const QRadioButton*>(w))
        check_indicator_button(radio, QStyle::SE_RadioButtonContents, out);
    else if (auto* group = qobject_cast<const QGroupBox*>(w))
        check_group_box(group, out);
    else if (auto* area = qobject_cast<const QScrollArea*>(w))
        check_scroll_area(area, out);
    else if (auto* calendar = qobject_cast<const QCalendarWidget*>(w))
        check_calendar(calendar, out);
    else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        check_spin_box(spin, out);
    else if (auto* edit = qobject_cast<const QLineEdit*>(w))
        check_line_edit(edit, out);
    else if (auto* list = qobject_cast<const QListView*>(w))
        check_list_view(list, out);
    else if (auto* table = qobject_cast<const QTableView*>(w))
        check_table_view(table, out);
    else if (auto* header = qobject_cast<const QHeaderView*>(w))
        check_header_check_box(header, out);
    const QString text = text_of(w);
    if (!text.isEmpty())
        check_inside_parents(w, text, out);
}

// A small label without a text shows an icon (its picture or its style
// sheet's image); a text drawn under it is hidden by it.
bool is_icon(const QWidget* w)
{
    auto* label = qobject_cast<const QLabel*>(w);
    return label && label->text().isEmpty() && w->width() <= 64 && w->height() <= 64 && w->width() > 0 &&
           w->height() > 0;
}

// The layout under layout (itself included) that holds both widgets.
const QLayout* layout_holding(const QLayout* layout, const QWidget* a, const QWidget* b)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(const_cast<QWidget*>(a)) >= 0 && layout->indexOf(const_cast<QWidget*>(b)) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (const QLayout* found = layout_holding(layout->itemAt(i)->layout(), a, b))
            return found;
    return nullptr;
}

// Two push buttons with texts side by side in a row stand apart by at least the
// room the style puts between buttons (or the spacing their row sets itself):
// never touching, never one over the other. (Tab rows, whose checkable buttons
// meet by design, and icon buttons are left out.)
void check_buttons_apart(const QList<QWidget*>& widgets, QStringList& out)
{
    QList<const QPushButton*> buttons;
    for (const QWidget* w : widgets) {
        auto* b = qobject_cast<const QPushButton*>(w);
        if (!b || !b->isVisible() || b->isCheckable() || b->isFlat() || b->width() <= 0)
            continue;
        // A button of signs only ("«", "‹") stands for an icon.
        const QString text = b->text();
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            buttons << b;
    }
    for (int i = 0; i < buttons.size(); ++i) {
        for (int j = i + 1; j < buttons.size(); ++j) {
            const QPushButton* a = buttons.at(i);
            const QPushButton* b = buttons.at(j);
            if (a->parentWidget() != b->parentWidget() || a->window() != b->window())
                continue;
            const QRect ra = a->geometry(), rb = b->geometry();
            // Side by side: they share rows of pixels.
            if (ra.bottom() < rb.top() || rb.bottom() < ra.top())
                continue;
            const int gap = ra.left() < rb.left() ? rb.left() - ra.right() - 1 : ra.left() - rb.right() - 1;
            QStyle* style = a->parentWidget()->style();
            int spacing = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, a->parentWidget());
            if (spacing < 0)
                spacing = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                               Qt::Horizontal, nullptr, a->parentWidget());
            const QLayout* row = layout_holding(a->parentWidget()->layout(), a, b);
            if (row && row->spacing() > 0)
                spacing = qMin(spacing, row->spacing());
            spacing = qMax(spacing, 1);
            ++measured;
            if (gap < spacing)
                out << QStringLiteral("%1 and %2: %3 px apart, the style's spacing is %4")
                           .arg(widget_path(a),
                                b->objectName().isEmpty() ? shown(b->text()) : b->objectName())
                           .arg(gap)
                           .arg(spacing);
        }
    }
}

void check_icons_beside_texts(const QList<QWidget*>& widgets, QStringList& out)
{
    QList<QPair<const QWidget*, QRect>> icons;
    for (const QWidget* w : widgets)
        if (w->isVisible() && is_icon(w))
            icons << qMakePair(w, QRect(w->mapTo(w->window(), QPoint()), w->size()));
    if (icons.isEmpty())
        return;
    for (const QWidget* w : widgets) {
        const QString text = text_of(w);
        if (!w->isVisible() || text.isEmpty())
            continue;
        const QRect area = text_area_of(w).translated(w->mapTo(w->window(), QPoint()));
        for (const auto& icon : icons) {
            if (icon.first->window() != w->window() || icon.first->isAncestorOf(w) ||
                w->isAncestorOf(icon.first))
                continue;
            const QRect overlap = area & icon.second;
            if (overlap.width() > 1 && overlap.height() > 1) {
                out << QStringLiteral("%1 %2: its text lies under the icon %3 (%4 at %5,%6)")
                           .arg(widget_path(w), shown(text), widget_path(icon.first),
                                size_text(overlap.size()))
                           .arg(overlap.x())
                           .arg(overlap.y());
                break;
            }
        }
    }
}

QString picture_prefix;

// A picture of the window as root shows it now, kept as a test artefact.
void keep_picture(QWidget* root)
{
    if (picture_prefix.isEmpty() || root->width() < 200 || root->height() < 150)
        return;
    QString name = widget_path(root).section(QLatin1Char('/'), -1);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
    const QString file = picture_prefix + QLatin1Char('_') + name + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(file).path());
    root->window()->grab().save(file);
}

// A hub's tab bar beside its stack of pages; the page of tab id is the
// stack's page id. (By class name: each panel library has its own copy of the
// bar's class, which qobject_cast does not take for this one's.)
class_hub_tab_bar* tab_bar_beside(const QStackedWidget* stack)
{
    QWidget* parent = stack->parentWidget();
    if (!parent)
        return nullptr;
    for (QWidget* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->inherits("class_hub_tab_bar"))
            return static_cast<class_hub_tab_bar*>(w);
    return nullptr;
}

// The tab of a page the walk shows is checked as a user's click checks it,
// so that its picture shows that tab; only that tab may show checked.
void check_tab_of_page(class_hub_tab_bar* bar, const QStackedWidget* stack, int page, QStringList& out)
{
    for (int id = 0; id < stack->count(); ++id)
        if (QAbstractButton* b = bar->button(id))
            b->setChecked(id == page);
    QApplication::processEvents();
    for (int id = 0; id < stack->count(); ++id) {
        QAbstractButton* b = bar->button(id);
        if (b && b->isChecked() != (id == page))
            out << QStringLiteral("%1: tab %2 %3 shows %4 while page %5 is shown")
                       .arg(widget_path(bar))
                       .arg(id)
                       .arg(shown(b->text()),
                            b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"))
                       .arg(page);
    }
}

void walk_pages(QWidget* root, QStringList& out)
{
    for (QStackedWidget* stack : root->findChildren<QStackedWidget*>()) {
        // Each stack once, from the nearest stack above it.
        QWidget* above = stack->parentWidget();
        while (above && above != root && !qobject_cast<QStackedWidget*>(above))
            above = above->parentWidget();
        if (above != root && qobject_cast<QStackedWidget*>(above))
            continue;
        const int current = stack->currentIndex();
        class_hub_tab_bar* bar = tab_bar_beside(stack);
        QList<bool> checked;
        for (int id = 0; bar && id < stack->count(); ++id)
            checked << (bar->button(id) && bar->button(id)->isChecked());
        for (int i = 0; i < stack->count(); ++i) {
            if (i == current)
                continue;
            stack->setCurrentIndex(i);
            QApplication::processEvents();
            if (bar)
                check_tab_of_page(bar, stack, i, out);
            keep_picture(stack->widget(i));
            out << text_fit_problems(stack->widget(i));
            walk_pages(stack->widget(i), out);
        }
        stack->setCurrentIndex(current);
        for (int id = 0; bar && id < stack->count(); ++id)
            if (QAbstractButton* b = bar->button(id))
                b->setChecked(checked.at(id));
        QApplication::processEvents();
        if (current >= 0)
            walk_pages(stack->widget(current), out);
    }
}

} // namespace

int texts_measured()
{
    return measured;
}

QString widget_path(const QWidget* w)
{
    QStringList names;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
        if (p->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

QStringList text_fit_problems(QWidget* root)
{
    QStringList out;
    root->ensurePolished();
    QList<QWidget*> widgets{root};
    widgets << root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->window() != root->window())
            continue;
        w->ensurePolished();
        check_widget(w, out);
    }
    check_icons_beside_texts(widgets, out);
    check_buttons_apart(widgets, out);
    return out;
}

void keep_pictures(const QString& prefix)
{
    picture_prefix = prefix;
}

QStringList text_fit_problems_on_all_pages(QWidget* root)
{
    keep_picture(root);
    QStringList out = text_fit_problems(root);
    walk_pages(root, out);
    out.removeDuplicates();
    return out;
}

} // namespace td_test
