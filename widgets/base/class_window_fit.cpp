#include "class_window_fit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {
const char design_property[] = "td_design_minimum_size";
// Properties, not types: the program and each panel library hold copies of
// this unit, and each copy must know the others' windows.
const char fits_property[] = "td_fits_itself";
const char main_window_property[] = "td_main_window";
const char stacking_name[] = "td_stacked_over_modal";

QWidget* main_window()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->property(main_window_property).toBool())
            return w;
    }
    return nullptr;
}

bool is_shown(const QWidget* window)
{
    return window->isVisible() && !window->isMinimized();
}

// Wholly inside area; where it is larger, its top-left corner at area's, so
// that its title can be taken.
QPoint kept_inside(const QRect& placed, const QRect& area)
{
    QPoint at = placed.topLeft();
    at.setX(qMax(area.left(), qMin(at.x(), area.right() - placed.width() + 1)));
    at.setY(qMax(area.top(), qMin(at.y(), area.bottom() - placed.height() + 1)));
    return at;
}

QRect screen_area(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Keeps window transient for the modal window it was opened over while that
// one is shown: window managers stack a window over the one it is transient
// for. Then the window's own owner is given back, which its own modality
// (a window-modal dialog blocks that owner) counts on.
class modal_stacking : public QObject
{
public:
    modal_stacking(QWidget* window, QWidget* over)
        : QObject(window), window(window), over(over), own_parent(window->windowHandle()->transientParent())
    {
        setObjectName(QLatin1String(stacking_name));
        window->windowHandle()->setTransientParent(over->windowHandle());
        window->installEventFilter(this);
        over->installEventFilter(this);
        connect(over, &QObject::destroyed, this, &modal_stacking::give_back);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && (watched == window || watched == over))
            give_back();
        return false;
    }

private:
    void give_back()
    {
        if (window && window->windowHandle())
            window->windowHandle()->setTransientParent(own_parent);
        if (over)
            over->removeEventFilter(this);
        window->removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
    }

    QWidget* window;
    QPointer<QWidget> over;
    QPointer<QWindow> own_parent;
};

void stack_over_open_modal(QWidget* window)
{
    if (!window->isModal() || !window->windowHandle() ||
        window->findChild<QObject*>(QLatin1String(stacking_name), Qt::FindDirectChildrenOnly))
        return;
    QWidget* top = QApplication::activeModalWidget();
    if (!top || top == window || !top->isVisible() || !top->windowHandle() ||
        window->windowHandle()->transientParent() == top->windowHandle())
        return;
    new modal_stacking(window, top);
}

// Sees every window the program shows.
class window_placer : public QObject
{
public:
    explicit window_placer(QWidget* main) : QObject(main) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (!window->isWindow() || window->property(main_window_property).toBool() ||
            !(qobject_cast<QDialog*>(window) || type == Qt::Dialog || type == Qt::Sheet))
            return false;
        stack_over_open_modal(window);
        // One that fits itself is placed once it has grown (its own filter
        // comes after this one).
        if (!window->property(fits_property).toBool())
            class_window_fit::centre_on_owner(window);
        return false;
    }
};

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

// A text or font changed while the window was hidden leaves its layouts'
// sizes to be reckoned again one level a turn of the event loop, from the
// widget up (each level's request is queued by the one below): they are
// reckoned now, as those turns would, so that the window's layout measures
// what its widgets ask for today, before its first frame is drawn.
void settle_layouts()
{
    for (int level = 0; level < 8; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
    settle_layouts();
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
    if (window->isVisible() && window->isWindow()) {
        QRect placed = window->frameGeometry();
        placed.moveTopLeft(placed.topLeft() - QPoint(growth.width() / 2, growth.height() / 2));
        window->move(kept_inside(placed, screen_area(window)));
    }
}

void class_window_fit::keep_fitting(QWidget* window, bool each_layout_change)
{
    if (window && !window->findChild<class_window_fit*>(QString(), Qt::FindDirectChildrenOnly)) {
        window->installEventFilter(new class_window_fit(window, each_layout_change));
        window->setProperty(fits_property, true);
    }
}

bool class_window_fit::centre_on_owner(QWidget* dialog)
{
    if (!dialog)
        return false;
    QWidget* owner = nullptr;
    for (QWidget* above = dialog->parentWidget(); above; above = above->parentWidget()) {
        QWidget* window = above->window();
        if (window != dialog && is_shown(window)) {
            owner = window;
            break;
        }
        above = window;
    }
    // A box made without a parent belongs to the program all the same.
    QWidget* main = main_window();
    if (!owner && main && main != dialog && is_shown(main))
        owner = main;
    const QRect area = screen_area(owner ? owner : dialog);
    QRect placed(QPoint(), dialog->frameGeometry().size());
    placed.moveCenter(owner ? owner->frameGeometry().center() : area.center());
    dialog->move(area.isValid() ? kept_inside(placed, area) : placed.topLeft());
    return owner != nullptr;
}

void class_window_fit::place_windows_over(QWidget* main_window)
{
    if (!main_window || main_window->property(main_window_property).toBool())
        return;
    main_window->setProperty(main_window_property, true);
    new window_placer(main_window);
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
