#include "text_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextLayout>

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

void check_label(const QLabel* label, QStringList& out)
{
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return;
    QSize needed;
    if (label->wordWrap()) {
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
    const QString text = text_of(w);
    if (!text.isEmpty())
        check_inside_parents(w, text, out);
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
        for (int i = 0; i < stack->count(); ++i) {
            if (i == current)
                continue;
            stack->setCurrentIndex(i);
            QApplication::processEvents();
            out << text_fit_problems(stack->widget(i));
            walk_pages(stack->widget(i), out);
        }
        stack->setCurrentIndex(current);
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
    return out;
}

QStringList text_fit_problems_on_all_pages(QWidget* root)
{
    QStringList out = text_fit_problems(root);
    walk_pages(root, out);
    out.removeDuplicates();
    return out;
}

} // namespace td_test
