#include "text_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace td_test {

namespace {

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

// A style sheet may draw a checked button in another weight than its
// unchecked state (the title bar's tabs are bold when checked), which the
// widget's font does not tell: a checkable button must fit both.
QList<QFont> fonts_of(const QAbstractButton* b)
{
    QList<QFont> fonts{b->font()};
    if (b->isCheckable() && !b->font().bold()) {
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
    } else {
        needed = label->sizeHint();
    }
    if (!fits(needed, label->size()))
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
        if (!fits(needed, contents.size())) {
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
        if (!fits(needed, has)) {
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
    const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QSize needed = QFontMetrics(g->font()).size(Qt::TextShowMnemonic, g->title());
    // The title area is made as wide as the text, but no wider than the box.
    const QSize has(qMin(title.width(), g->width() - qMax(0, title.left())), title.height());
    if (!fits(needed, has))
        out << problem(g, g->title(), needed, has);
}

// A widget placed by fixed positions may reach past its parent, which cuts
// it off; inside a scroll area's viewport there is room to scroll.
void check_inside_parents(const QWidget* w, const QString& text, QStringList& out)
{
    QRect rect = w->rect();
    const QWidget* child = w;
    for (const QWidget* parent = w->parentWidget(); parent && !child->isWindow();
         child = parent, parent = parent->parentWidget()) {
        rect.translate(child->pos());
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
