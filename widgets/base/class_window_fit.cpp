#include "class_window_fit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {
const char design_property[] = "td_design_minimum_size";

// What a widget asks of a layout, as a layout reckons it when no minimum is
// given: its minimum size hint where it may shrink, else its size hint.
int asked(QSizePolicy::Policy policy, int hint, int minimum_hint)
{
    if (policy == QSizePolicy::Ignored)
        return 0;
    return (policy & QSizePolicy::ShrinkFlag) ? minimum_hint : qMax(hint, minimum_hint);
}

// A minimum size given by the design stays the smallest; where the widget
// asks for more, its minimum grows to that (and back, as far as the design's,
// when it asks for less again).
bool honour_needs_once(QWidget* window)
{
    bool changed = false;
    // Inner widgets first: what a container asks for comes from them.
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
        QWidget* w = *it;
        if (w->isWindow())
            continue;
        QVariant design = w->property(design_property);
        if (!design.isValid()) {
            design = w->minimumSize();
            w->setProperty(design_property, design);
        }
        const QSize given = design.toSize();
        if (given.isNull() || w->minimumSize() == w->maximumSize())
            continue;
        const QSizePolicy policy = w->sizePolicy();
        const QSize hint = w->sizeHint(), minimum_hint = w->minimumSizeHint();
        QSize minimum = given;
        if (given.width() > 0)
            minimum.setWidth(
                qMax(given.width(), asked(policy.horizontalPolicy(), hint.width(), minimum_hint.width())));
        if (given.height() > 0 && !policy.hasHeightForWidth())
            minimum.setHeight(
                qMax(given.height(), asked(policy.verticalPolicy(), hint.height(), minimum_hint.height())));
        minimum = minimum.boundedTo(w->maximumSize());
        if (minimum != w->minimumSize()) {
            w->setMinimumSize(minimum);
            changed = true;
        }
    }
    return changed;
}

// The size window needs: at least its own, its layout's minimum and, where
// the layout holds wrapped texts, the height that width asks for.
QSize needed_size(QWidget* window)
{
    QLayout* layout = window->layout();
    QSize size = window->size();
    if (!layout)
        return size;
    layout->activate();
    size = size.expandedTo(layout->totalMinimumSize()).expandedTo(window->minimumSize());
    if (layout->hasHeightForWidth())
        size.setHeight(qMax(size.height(), layout->totalHeightForWidth(size.width())));
    return size.boundedTo(window->maximumSize());
}
} // namespace

void class_window_fit::honour_needs(QWidget* root)
{
    for (int pass = 0; pass < 3 && root && honour_needs_once(root); ++pass) {
    }
}

class_window_fit::class_window_fit(QWidget* window, bool each_layout_change)
    : QObject(window), each_layout_change(each_layout_change)
{
}

void class_window_fit::grow(QWidget* window)
{
    grow_from(window, window ? window->size() : QSize());
}

void class_window_fit::grow_from(QWidget* window, const QSize& before)
{
    if (!window)
        return;
    window->ensurePolished();
    honour_needs(window);
    // A wider window wraps its texts into fewer lines: measured again at the
    // width it took.
    for (int pass = 0; pass < 3; ++pass) {
        const QSize size = needed_size(window);
        if (size == window->size())
            break;
        window->resize(size);
    }
    const QSize growth = window->size() - before;
    if (growth.isNull())
        return;
    if (window->isVisible() && window->isWindow())
        window->move(window->pos() - QPoint(growth.width() / 2, growth.height() / 2));
}

void class_window_fit::keep_fitting(QWidget* window, bool each_layout_change)
{
    if (window && !window->findChild<class_window_fit*>(QString(), Qt::FindDirectChildrenOnly))
        window->installEventFilter(new class_window_fit(window, each_layout_change));
}

bool class_window_fit::centre_on_owner(QWidget* dialog)
{
    QWidget* owner = nullptr;
    for (QWidget* above = dialog ? dialog->parentWidget() : nullptr; above; above = above->parentWidget()) {
        QWidget* window = above->window();
        if (window != dialog && window->isVisible() && !window->isMinimized()) {
            owner = window;
            break;
        }
        above = window;
    }
    if (!owner)
        return false;
    const QRect frame = dialog->frameGeometry();
    QRect placed(QPoint(), frame.size());
    placed.moveCenter(owner->frameGeometry().center());
    // Its top-left corner stays on the owner's screen, where it can be taken.
    if (QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        placed.moveLeft(qMax(placed.left(), area.left()));
        placed.moveTop(qMax(placed.top(), area.top()));
    }
    dialog->move(placed.topLeft());
    return true;
}

void class_window_fit::grow_later(QWidget* window)
{
    // Texts are set anew after a language change, fonts after a style sheet:
    // the room is measured once they are, after every layout has settled.
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, this, [this, window] {
        pending = false;
        // The layout may have made the window larger already: its middle is
        // kept from the size it had when it was last fitted.
        if (!each_layout_change) {
            // The user's window keeps its place and size: its layout takes
            // more only where a text could not be read otherwise.
            honour_needs(window);
        } else if (window->isVisible()) {
            grow_from(window, fitted_size.isValid() ? fitted_size : window->size());
        }
        fitted_size = window->size();
    });
}

bool class_window_fit::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        // Before the window appears (a dialog placed over its parent for its
        // old size moves by half of what it grew).
        if (window->isWindow()) {
            grow(window);
            fitted_size = window->size();
            if (window->windowType() == Qt::Dialog)
                centre_on_owner(window);
        }
        break;
    case QEvent::LanguageChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (window->isVisible())
            grow_later(window);
        break;
    case QEvent::LayoutRequest:
        if (each_layout_change && window->isVisible())
            grow_later(window);
        break;
    default:
        break;
    }
    return false;
}
