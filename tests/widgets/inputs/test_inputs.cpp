/*
 * Tests the input fields with simulated keys and mouse presses: the two-character spin box, the
 * time field that drops pastes, and the date field with its calendar pop-up. The pop-up is a
 * top-level window without a parent, so helpers search the application's windows for it instead of
 * the field's children. Most pop-up tests place a field_window at a known spot, press the field
 * through the window system and compare the pop-up's place, size or date. The placement rule is
 * also checked by itself with made-up screen rectangles, which needs no second monitor.
 */
#include "class_calendar_plugin.h"
#include "class_manual_timeedit.h"
#include "class_spinbox.h"
#include "gps_calendar_ctrl.h"
#include "text_fit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Gives the editor inside a spin box or date and time field. The field owns it, so the pointer is
// good for as long as the field lives.
QLineEdit* line_of(QWidget* field)
{
    return field->findChild<QLineEdit*>();
}

// The calendar pop-ups are parentless windows; find the one the field opened.
gps_calendar_ctrl* shown_popup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<gps_calendar_ctrl*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// Unlike shown_popup(), this includes hidden pop-ups, so a list taken before and one taken after a
// field is built differ by that field's own.
QList<gps_calendar_ctrl*> all_popups()
{
    QList<gps_calendar_ctrl*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<gps_calendar_ctrl*>(w))
            found << p;
    return found;
}

// Returns a point in the coordinates of the view's viewport, so the click has to go there. The
// search skips row 0 and takes the first cell with that number. If the grid also shows days of
// neighbouring months, a late number such as 30 could match the previous month first; 15 cannot. A
// missing day records a failure and gives the null point.
QPoint day_cell_centre(QWidget* calendar, int day)
{
    QAbstractItemView* view = calendar->findChild<QAbstractItemView*>();
    QAbstractItemModel* model = view->model();
    for (int row = 1; row < model->rowCount(); ++row)
        for (int col = 0; col < model->columnCount(); ++col)
            if (model->index(row, col).data().toString() == QString::number(day))
                return view->visualRect(model->index(row, col)).center();
    ADD_FAILURE() << "day " << day << " not in the grid";
    return {};
}

// A window holding one date field at a known place on the screen.
struct field_window
{
    QWidget window;
    class_calendar_plugin* field;

    field_window(const QRect& window_geometry, const QRect& field_geometry)
    {
        // Without a frame the window's geometry is also its contents, so the field's global place
        // is the window's corner plus the field's own.
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(window_geometry);
        // The window is the parent and deletes the field, so the struct needs no destructor.
        field = new class_calendar_plugin(&window);
        field->setGeometry(field_geometry);
        field->setDisplayFormat("yyyy/MM/dd");
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // A press that goes through the window system, as a user's click does.
    void click_field()
    {
        // The field is a direct child of the window, so its geometry is already in the window's
        // coordinates. Sending the press to the window handle lets an open pop-up receive it
        // first.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, field->geometry().center());
        QApplication::processEvents();
    }
};

} // namespace

TEST(spinbox, typing_stops_at_the_second_character_and_the_range_still_applies)
{
    struct
    {
        const char* what;
        // The cursor column counts only when select_all is false. For example, 3 typed before 5
        // would make 35, which is above the maximum of 24, so the text stays "5".
        int minimum, maximum, value, cursor;
        bool select_all;
        Qt::Key key;
        const char* text;
    } cases[] = {
        {"a third character is refused", 0, 99, 12, 2, false, Qt::Key_3, "12"},
        {"even when the range would allow it", 0, 999, 12, 2, false, Qt::Key_3, "12"},
        {"a digit before one digit makes two", 0, 99, 5, 0, false, Qt::Key_1, "15"},
        {"two characters beyond the maximum are refused by the range", 0, 24, 5, 0, false, Qt::Key_3, "5"},
        {"typing over a selection", 0, 59, 12, 0, true, Qt::Key_7, "7"},
        {"the second character at the end", 0, 59, 5, 1, false, Qt::Key_9, "59"},
    };
    for (const auto& c : cases) {
        class_spinbox box;
        box.setRange(c.minimum, c.maximum);
        box.setValue(c.value);
        box.show();
        QLineEdit* line = line_of(&box);
        if (c.select_all)
            line->selectAll();
        else
            line->setCursorPosition(c.cursor);
        QTest::keyClick(&box, c.key);
        EXPECT_EQ(box.text(), c.text) << c.what;
        EXPECT_EQ(box.value(), QString(c.text).toInt()) << c.what;
    }
}

TEST(manual_timeedit, paste_is_dropped_and_every_other_key_is_announced_once)
{
    struct
    {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QTime expected;
        int signals_expected;
    } cases[] = {
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, QTime(10, 20), 0},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, QTime(10, 20), 0},
        {"a digit", Qt::Key_7, Qt::NoModifier, QTime(10, 7), 1},
        {"arrow up", Qt::Key_Up, Qt::NoModifier, QTime(10, 21), 1},
    };
    // Differs from the field's 10:20, so a paste that got through would show in the time.
    QApplication::clipboard()->setText("23:59");
    for (const auto& c : cases) {
        class_manual_timeedit field;
        field.setDisplayFormat("HH:mm");
        field.setTime(QTime(10, 20));
        field.show();
        field.setCurrentSection(QDateTimeEdit::MinuteSection);
        line_of(&field)->selectAll();
        // Selects the minutes alone, so that typing 7 replaces 20 and gives 10:07 while the hour
        // stays.
        field.setSelectedSection(QDateTimeEdit::MinuteSection);
        QSignalSpy pressed(&field, &class_manual_timeedit::signal_key_pressed);
        QTest::keyClick(&field, c.key, c.modifiers);
        EXPECT_EQ(field.time(), c.expected) << c.what;
        EXPECT_EQ(pressed.count(), c.signals_expected) << c.what;
    }
}

TEST(manual_timeedit, changes_not_made_by_a_key_are_not_announced)
{
    class_manual_timeedit field;
    field.setDisplayFormat("HH:mm");
    QSignalSpy pressed(&field, &class_manual_timeedit::signal_key_pressed);
    field.stepBy(3);
    field.setTime(QTime(8, 0));
    EXPECT_EQ(pressed.count(), 0);
}

TEST(calendar_plugin, the_popup_opens_below_the_field_inside_the_screen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The cases need room: a panel at least 248 x 194 must fit below a field 100 pixels down, and
    // the last field is the area's height less 200.
    ASSERT_GE(area.width(), 500);
    ASSERT_GE(area.height(), 500);
    // Computed from x and width because QRect::right() and bottom() give the last pixel inside,
    // one less than the edge meant here.
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    // The panel's size in the font in use: 248 x 194 or what its grid needs.
    gps_calendar_ctrl panel;
    panel.ensurePolished();
    const QSize size = QSize(248, 194).expandedTo(panel.minimumSizeHint());
    struct
    {
        const char* what;
        QRect field; // in global coordinates
        QPoint popup;
    } cases[] = {
        {"room below", {area.x() + 100, area.y() + 100, 150, 24}, {area.x() + 100, area.y() + 124}},
        {"100 pixels from the right edge",
         {right - 100, area.y() + 100, 80, 24},
         {right - size.width(), area.y() + 124}},
        {"near the bottom it opens above",
         {area.x() + 100, bottom - 60, 150, 24},
         {area.x() + 100, bottom - 60 - size.height()}},
        {"never above the top of the area",
         {area.x() + 100, area.y() + 150, 150, area.height() - 200},
         {area.x() + 100, area.y()}},
    };
    for (const auto& c : cases) {
        // The window reaches 10 pixels beyond the field on all sides and the field sits at (10,
        // 10) in it, which puts the field exactly on the rectangle of the case.
        field_window w(c.field.adjusted(-10, -10, 10, 10), QRect(10, 10, c.field.width(), c.field.height()));
        // Confirms that the window system put the window where it was asked to. If not, the
        // expected pop-up place would mean nothing.
        ASSERT_EQ(w.field->mapToGlobal(QPoint(0, 0)), c.field.topLeft()) << c.what;
        w.click_field();
        gps_calendar_ctrl* popup = shown_popup();
        ASSERT_TRUE(popup) << c.what;
        EXPECT_EQ(popup->geometry(), QRect(c.popup, size)) << c.what;
        EXPECT_TRUE(area.contains(popup->geometry())) << c.what;
    }
}

// In the design's font and in one half as large again (as at a font DPI of
// 144) the panel opens with its whole grid and bar: 248 x 194 is its least.
TEST(calendar_plugin, the_popup_opens_with_its_texts_whole_in_any_font)
{
    const QFont before = QApplication::font();
    for (qreal scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        QFont font = before;
        font.setPointSizeF(before.pointSizeF() * scale);
        // Set before the window is built, so that the field and its pop-up are measured in the
        // scaled font.
        QApplication::setFont(font);
        {
            field_window w(QRect(50, 50, 240, 60), QRect(10, 10, 200, 36));
            w.field->setDate(QDate(2026, 12, 27));
            w.click_field();
            gps_calendar_ctrl* popup = shown_popup();
            ASSERT_TRUE(popup);
            // Lets pending layout work finish before sizes and texts are measured.
            QApplication::processEvents();
            const QSize needed = popup->minimumSizeHint();
            EXPECT_GE(popup->width(), qMax(248, needed.width()));
            EXPECT_GE(popup->height(), qMax(194, needed.height()));
            const QStringList cut = td_test::text_fit_problems(popup);
            EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
            popup->hide();
        }
    }
    QApplication::setFont(before);
}

TEST(calendar_plugin, the_popup_stays_on_the_screen_of_its_field)
{
    // Beside a 1280 x 1024 screen, a second one of 1920 x 1080 whose taskbar
    // takes its top 40 pixels: its available area does not begin at 0.
    const QRect second(1280, 40, 1920, 1040);
    // The area ends at x = 1280 + 1920 = 3200 and y = 40 + 1040 = 1080. From x = 3100 a 248 wide
    // panel would reach 3348, so it moves left to 2952. Below a field at y = 1040 it would reach
    // 1258, so it opens above at 846. Above a field at y = 100 it would start at -94, so it stops
    // at 40.
    struct
    {
        const char* what;
        QRect field;
        QPoint popup;
        // Rows without a size take this default. The larger panel, 372 x 291, is one and a half
        // times as big.
        QSize size{248, 194};
    } cases[] = {
        {"room below", {1500, 300, 150, 24}, {1500, 324}},
        {"100 pixels from the right edge of the second screen", {3100, 300, 80, 24}, {3200 - 248, 324}},
        {"at the left edge it stays on the second screen", {1270, 300, 150, 24}, {1280, 324}},
        {"near the bottom it opens above", {1500, 1040, 150, 24}, {1500, 1040 - 194}},
        {"never above the top of the area", {1500, 100, 150, 1000}, {1500, 40}},
        {"a larger panel near the right edge", {3100, 300, 80, 24}, {3200 - 372, 324}, {372, 291}},
        {"a larger panel near the bottom opens above", {1500, 1040, 150, 24}, {1500, 1040 - 291}, {372, 291}},
    };
    for (const auto& c : cases) {
        const QRect popup = class_calendar_plugin::popup_rect_in(c.field, c.size, second);
        EXPECT_EQ(popup, QRect(c.popup, c.size)) << c.what;
        EXPECT_TRUE(second.contains(popup)) << c.what;
    }
}

TEST(calendar_plugin, opening_selects_the_fields_date_and_a_picked_day_becomes_the_fields_date)
{
    field_window w(QRect(50, 50, 200, 60), QRect(10, 10, 150, 24));
    w.field->setDate(QDate(2022, 5, 17));
    w.click_field();
    gps_calendar_ctrl* popup = shown_popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->get_selected_date(), QDate(2022, 5, 17));
    EXPECT_EQ(popup->get_start_date(), QDate(2022, 5, 17));
    EXPECT_EQ(popup->get_shown_date().month(), 5);

    // Created after the date was set and the pop-up opened, so that the single change counted
    // below is the pick.
    QSignalSpy changed(w.field, &QDateTimeEdit::dateChanged);
    QWidget* viewport = popup->findChild<QAbstractItemView*>()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, day_cell_centre(popup, 15));
    EXPECT_EQ(w.field->date(), QDate(2022, 5, 15));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(popup->isVisible());

    // Closed by the pick, the next press opens it again.
    w.click_field();
    // The same object comes back: the field hides its pop-up and reuses it instead of building
    // another.
    EXPECT_EQ(shown_popup(), popup);
    EXPECT_EQ(popup->get_selected_date(), QDate(2022, 5, 15));
}

TEST(calendar_plugin, presses_on_the_field_open_and_close_the_popup_in_turn)
{
    field_window w(QRect(50, 50, 200, 60), QRect(10, 10, 150, 24));
    QList<bool> shown;
    for (int i = 0; i < 4; ++i) {
        w.click_field();
        shown << (shown_popup() != nullptr);
    }
    // The second press lands while the pop-up is open. It has to close it without the same press
    // opening it again, or the list would hold true throughout.
    EXPECT_EQ(shown, QList<bool>({true, false, true, false}));
}

TEST(calendar_plugin, a_press_that_reaches_the_field_while_open_closes_it_for_good)
{
    // Delivered to the field itself, not through the pop-up's grab.
    field_window w(QRect(50, 50, 200, 60), QRect(10, 10, 150, 24));
    QList<bool> shown;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(w.field, Qt::LeftButton);
        shown << (shown_popup() != nullptr);
    }
    EXPECT_EQ(shown, QList<bool>({true, false, true}));
}

TEST(calendar_plugin, the_popup_goes_with_its_field)
{
    // Taken first, so that pop-ups from elsewhere are not mistaken for the one the new field
    // creates.
    const QList<gps_calendar_ctrl*> before = all_popups();
    auto* field = new class_calendar_plugin;
    QPointer<gps_calendar_ctrl> popup;
    for (gps_calendar_ctrl* p : all_popups())
        if (!before.contains(p))
            popup = p;
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isVisible());
    delete field;
    // Checked right after the delete with no event loop in between, so the field must delete its
    // parentless pop-up itself and at once; a deferred delete would still be pending here.
    EXPECT_TRUE(popup.isNull());
}
