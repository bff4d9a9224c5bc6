/*
 * Tests the calendar grid and the panel around it. Grid tests use a subclass that records where
 * each day was painted, grab the viewport and compare pixels with the expected fills. Panel tests
 * drive slots, buttons and mouse clicks, then read back the shown date, the chosen range and the
 * signals. The shown date and the range are separate state: paging changes the first and leaves
 * the second alone. A page has to be set and painted before a day's cell can be located, and the
 * last tests switch translators and compare whole pictures.
 */
#include "gps_calendar_ctrl.h"
#include "gps_calendar_ex.h"
#include "program_fixture.h"
#include "test_paths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Remembers where each day was drawn, so that the test can look at its pixels.
class probe_calendar : public gps_calendar_ex
{
public:
    // As inside the calendar panel, with room for every column.
    probe_calendar()
    {
        setNavigationBarVisible(false);
        setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        resize(360, 220);
    }

    // Filled from paintCell, which is const, hence mutable. The rectangles are in the coordinates
    // of the grid's viewport and hold for the page last painted.
    mutable QMap<QDate, QRect> cells;
    // Counts painted cells since the test last set it to 0, to show whether a repaint took place.
    mutable int painted = 0;

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override
    {
        gps_calendar_ex::paintCell(painter, rect, date);
        cells[date] = rect;
        ++painted;
    }
};

// These fills are compared exactly, so they have to be changed together with the colours the grid
// paints.
const QColor range_fill(0x46, 0xCC, 0xEF);
const QColor today_fill(0x4C, 0x4C, 0x4C);
const QColor log_box(0xFF, 0xF1, 0xB6);

// What two pixels of a cell can tell: the fill at its corner, and whether a log box covers that
// fill further in.
enum class mark
{
    none,
    range,
    today,
    log_in_range,
    log_on_today
};

QAbstractItemView* grid_view(QWidget* calendar)
{
    // Searches all descendants, so it works for a bare calendar as well as for the whole panel.
    return calendar->findChild<QAbstractItemView*>();
}

// The colour at the cell's corner (outside a log box) and just inside it.
std::pair<QColor, QColor> cell_colours(probe_calendar& cal, const QDate& date)
{
    // Cleared so that a rectangle from an earlier page cannot be used; the grab paints the grid
    // and fills the map again.
    cal.cells.clear();
    const QImage image = grid_view(&cal)->viewport()->grab().toImage();
    const QRect r = cal.cells.value(date);
    EXPECT_TRUE(r.isValid()) << date.toString(Qt::ISODate).toStdString() << " not drawn";
    // For a cell starting at (50, 20) these are the pixels (50, 20) and (53, 23); a log box leaves
    // the first free and covers the second.
    return {image.pixelColor(r.left(), r.top()), image.pixelColor(r.left() + 3, r.top() + 3)};
}

mark read_mark(probe_calendar& cal, const QDate& date)
{
    const auto [outer, inner] = cell_colours(cal, date);
    // Both pixels must match. The same outer fill with a different inner colour is a log date, not
    // a plain range or today.
    if (outer == range_fill && inner == range_fill)
        return mark::range;
    if (outer == today_fill && inner == today_fill)
        return mark::today;
    if (outer == range_fill && inner == log_box)
        return mark::log_in_range;
    if (outer == today_fill && inner == log_box)
        return mark::log_on_today;
    // Reached for ordinary days; a log box without one of the two fills round it is reported as a
    // failure.
    EXPECT_NE(inner, log_box) << "log box without its fill";
    return mark::none;
}

// The grid cell that shows the given day number of the shown month (15 appears once in any grid).
QPoint day_cell_centre(QWidget* calendar, int day)
{
    QAbstractItemView* view = grid_view(calendar);
    QAbstractItemModel* model = view->model();
    // Row 0 holds the weekday names. The first match in reading order wins, so a low number is
    // found in the shown month before it comes up again among the next month's days.
    for (int row = 1; row < model->rowCount(); ++row)
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex i = model->index(row, col);
            if (i.data().toString() == QString::number(day))
                return view->visualRect(i).center();
        }
    ADD_FAILURE() << "day " << day << " not in the grid";
    return {};
}

QDateEdit* editor(gps_calendar_ctrl& panel)
{
    return panel.findChild<QDateEdit*>("dateEdit");
}
gps_calendar_ex* grid(gps_calendar_ctrl& panel)
{
    return panel.findChild<gps_calendar_ex*>("calendarWidget");
}

} // namespace

TEST(calendar_grid, marks_range_today_and_log_dates_in_layers)
{
    // Read once, so the table's rows agree on the day.
    const QDate today = QDate::currentDate();
    const QDate d(2021, 3, 10);
    // Each row gives the range, the log dates, the page to show and the day to look at. In the
    // reversed row the range runs from 12 March back to 10 March, and 11 March between them must
    // stay unmarked. Empty dates stand for no range at all.
    struct
    {
        const char* what;
        QDate start, end;
        QList<QDate> logs;
        QDate page;
        QDate day;
        mark expected;
    } cases[] = {
        {"a fresh grid marks no range, today is dark", {}, {}, {}, today, today, mark::today},
        {"a fresh grid leaves other days alone", {}, {}, {}, d, d, mark::none},
        {"a one-day range marks that day", d, d, {}, d, d, mark::range},
        {"... and not the next one", d, d, {}, d, d.addDays(1), mark::none},
        {"today inside the range shows the range fill", today, today, {}, today, today, mark::range},
        {"an end before the start marks nothing", d.addDays(2), d, {}, d, d.addDays(1), mark::none},
        {"... and today stays dark", d.addDays(2), d, {}, today, today, mark::today},
        {"a log date inside the range",
         QDate(2021, 3, 1),
         QDate(2021, 3, 31),
         {QDate(2021, 3, 15)},
         d,
         QDate(2021, 3, 15),
         mark::log_in_range},
        {"a log date that is today, outside the range", d, d, {today}, today, today, mark::log_on_today},
        {"the same log date twice paints as once",
         QDate(2021, 3, 1),
         QDate(2021, 3, 31),
         {QDate(2021, 3, 15), QDate(2021, 3, 15)},
         d,
         QDate(2021, 3, 15),
         mark::log_in_range},
        {"a range reaching into the next month's days shown",
         QDate(2021, 3, 30),
         QDate(2021, 4, 2),
         {},
         d,
         QDate(2021, 4, 1),
         mark::range},
    };
    for (const auto& c : cases) {
        probe_calendar cal;
        cal.set_range(c.start, c.end);
        cal.set_log_dates(c.logs);
        // The looked-at day must be on the shown page, or it has no cell to read.
        cal.setCurrentPage(c.page.year(), c.page.month());
        cal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cal));
        // Compared as numbers so that a failure prints which mark was read.
        EXPECT_EQ(int(read_mark(cal, c.day)), int(c.expected)) << c.what;
    }
}

TEST(calendar_grid, saturday_is_blue)
{
    gps_calendar_ex cal;
    EXPECT_EQ(cal.weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(0x49, 0x8E, 0xDC));
}

TEST(calendar_grid, every_calendar_shares_one_copy_of_the_styles_month_arrows)
{
    gps_calendar_ex first;
    gps_calendar_ex second;
    const QSize small(16, 16);
    // These are the object names QCalendarWidget gives its own month buttons.
    for (const auto& arrow : {std::make_pair("qt_calendar_prevmonth", QStyle::SP_ArrowLeft),
                              std::make_pair("qt_calendar_nextmonth", QStyle::SP_ArrowRight)}) {
        auto* one = first.findChild<QToolButton*>(arrow.first);
        auto* other = second.findChild<QToolButton*>(arrow.first);
        ASSERT_TRUE(one && other) << arrow.first;
        // Equal cache keys mean the same icon data, not just icons that look alike.
        EXPECT_EQ(one->icon().cacheKey(), other->icon().cacheKey()) << arrow.first;
        // Still the style's own arrow.
        EXPECT_EQ(other->icon().pixmap(small).toImage(),
                  second.style()->standardIcon(arrow.second, nullptr, &second).pixmap(small).toImage())
            << arrow.first;
    }
}

TEST(calendar_grid, new_log_dates_appear_only_when_the_cells_are_repainted)
{
    probe_calendar cal;
    cal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cal));
    // Finishes the painting caused by the show, so that the count starts from a quiet grid.
    QApplication::processEvents();
    cal.painted = 0;
    cal.set_log_dates({QDate::currentDate()});
    QApplication::processEvents();
    // set_log_dates on its own must cause no painting; the caller has to ask for it with
    // updateCells.
    EXPECT_EQ(cal.painted, 0);
    cal.updateCells();
    // updateCells schedules the painting, which is done when events are processed.
    QApplication::processEvents();
    EXPECT_GT(cal.painted, 0);
}

TEST(calendar_grid, a_click_on_a_day_of_the_previous_month_makes_it_a_one_day_range)
{
    probe_calendar cal;
    cal.setCurrentPage(2021, 3);
    cal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cal));
    cal.cells.clear();
    // Grabbed just for the painting, which records where each day of the page lies.
    grid_view(&cal)->viewport()->grab();
    const QDate feb28(2021, 2, 28);
    ASSERT_TRUE(cal.cells.contains(feb28)) << "the grid shows no day of February";
    QSignalSpy clicked(&cal, &QCalendarWidget::clicked);
    // The position was recorded before the click, while March was still the page shown.
    QTest::mouseClick(grid_view(&cal)->viewport(), Qt::LeftButton, Qt::NoModifier, cal.cells[feb28].center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(cal.get_range_start(), feb28);
    EXPECT_EQ(cal.get_range_end(), feb28);
}

TEST(calendar_panel, a_new_panel_shows_todays_month_with_no_range)
{
    gps_calendar_ctrl panel;
    const QDate today = QDate::currentDate();
    EXPECT_EQ(panel.size(), QSize(248, 194));
    EXPECT_EQ(panel.get_shown_date(), today);
    // The month has no leading zero: February 2024 reads 2024/2.
    EXPECT_EQ(editor(panel)->text(), QLocale(QLocale::Japanese, QLocale::Japan).toString(today, "yyyy/M"));
    EXPECT_EQ(grid(panel)->yearShown(), today.year());
    EXPECT_EQ(grid(panel)->monthShown(), today.month());
    // A Japanese calendar: the week starts on Sunday.
    EXPECT_EQ(grid(panel)->firstDayOfWeek(), Qt::Sunday);
    EXPECT_TRUE(panel.get_start_date().isNull());
    EXPECT_TRUE(panel.get_end_date().isNull());
}

TEST(calendar_panel, year_and_month_steps_keep_the_day_or_take_the_months_last_day)
{
    // A day the target month lacks becomes its last day: 31 January goes to 29 February in 2024
    // but to 28 in 2023, and 29 February 2024 plus a year to 28 February 2025. 30 June stays the
    // 30th.
    struct
    {
        QDate from;
        const char* button;
        QDate to;
    } cases[] = {
        {{2024, 1, 31}, "btn_nxt_month", {2024, 2, 29}},  {{2023, 1, 31}, "btn_nxt_month", {2023, 2, 28}},
        {{2024, 3, 31}, "btn_pre_month", {2024, 2, 29}},  {{2023, 12, 15}, "btn_nxt_month", {2024, 1, 15}},
        {{2024, 1, 15}, "btn_pre_month", {2023, 12, 15}}, {{2024, 2, 29}, "btn_nxt_year", {2025, 2, 28}},
        {{2024, 2, 29}, "btn_pre_year", {2023, 2, 28}},   {{2023, 6, 30}, "btn_nxt_year", {2024, 6, 30}},
    };
    for (const auto& c : cases) {
        gps_calendar_ctrl panel;
        // Moves the shown date without choosing a range, as the null start date at the end
        // confirms.
        panel.slot_clicked(c.from);
        // Attached after the starting date is set, so it counts the button's signals alone.
        QSignalSpy clicked(&panel, &gps_calendar_ctrl::clicked);
        QTest::mouseClick(panel.findChild<QPushButton*>(c.button), Qt::LeftButton);
        const std::string what = c.from.toString(Qt::ISODate).toStdString() + " " + c.button;
        EXPECT_EQ(panel.get_shown_date(), c.to) << what;
        EXPECT_EQ(grid(panel)->yearShown(), c.to.year()) << what;
        EXPECT_EQ(grid(panel)->monthShown(), c.to.month()) << what;
        EXPECT_EQ(clicked.count(), 0) << what;
        // Paging chooses no day.
        EXPECT_TRUE(panel.get_start_date().isNull()) << what;
    }
}

TEST(calendar_panel, the_editor_follows_the_grid_to_the_same_day_number)
{
    gps_calendar_ctrl panel;
    panel.slot_clicked(QDate(2023, 1, 30));
    grid(panel)->setCurrentPage(2023, 2);
    // The 30th is cut to 28 for February 2023.
    EXPECT_EQ(panel.get_shown_date(), QDate(2023, 2, 28));
    grid(panel)->setCurrentPage(2024, 2);
    // The day carried on is the shortened 28, neither the original 30 nor the leap day.
    EXPECT_EQ(panel.get_shown_date(), QDate(2024, 2, 28));
}

TEST(calendar_panel, setting_a_range_marks_it_without_turning_the_page)
{
    gps_calendar_ctrl panel;
    panel.slot_clicked(QDate(2022, 7, 4));
    QSignalSpy clicked(&panel, &gps_calendar_ctrl::clicked);
    const QDate start(2022, 9, 1), end(2022, 9, 20);
    // The form with two dates marks September while the page stays on July; the form with one date
    // turns the page.
    panel.slot_set_selected_date(start, end);
    EXPECT_EQ(panel.get_start_date(), start);
    EXPECT_EQ(panel.get_end_date(), end);
    EXPECT_EQ(grid(panel)->monthShown(), 7);
    EXPECT_EQ(panel.get_shown_date(), QDate(2022, 7, 4));
    // One signal carries both ends of the range.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toDate(), start);
    EXPECT_EQ(clicked.at(0).at(1).toDate(), end);
}

TEST(calendar_panel, selecting_one_date_turns_the_page_and_marks_that_day)
{
    gps_calendar_ctrl panel;
    QSignalSpy clicked(&panel, &gps_calendar_ctrl::clicked);
    const QDate d(2020, 2, 29);
    panel.slot_set_selected_date(d);
    EXPECT_EQ(grid(panel)->yearShown(), 2020);
    EXPECT_EQ(grid(panel)->monthShown(), 2);
    EXPECT_EQ(panel.get_start_date(), d);
    EXPECT_EQ(panel.get_end_date(), d);
    EXPECT_EQ(panel.get_selected_date(), d);
    // Turning the page must not add a second report to the one for the date.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toDate(), d);
    EXPECT_EQ(clicked.at(0).at(1).toDate(), d);
}

TEST(calendar_panel, return_to_today_always_reports_today)
{
    gps_calendar_ctrl panel;
    panel.slot_clicked(QDate(2019, 5, 5));
    QSignalSpy clicked(&panel, &gps_calendar_ctrl::clicked);
    panel.slot_return_to_today();
    // Called again when today is already shown: the report must not depend on a change.
    panel.slot_return_to_today();
    const QDate today = QDate::currentDate();
    ASSERT_EQ(clicked.count(), 2);
    for (const auto& args : clicked) {
        EXPECT_EQ(args.at(0).toDate(), today);
        EXPECT_EQ(args.at(1).toDate(), today);
    }
    EXPECT_EQ(panel.get_shown_date(), today);
    EXPECT_EQ(grid(panel)->monthShown(), today.month());
}

TEST(calendar_panel, a_click_on_a_day_sets_the_range_then_reports_it_then_relays_the_day)
{
    gps_calendar_ctrl panel;
    // Brings up March 2021, so that day 15 can be found and clicked.
    panel.slot_clicked(QDate(2021, 3, 1));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QStringList order;
    QDate range_seen;
    QObject::connect(&panel, &gps_calendar_ctrl::clicked, [&](QDate s, QDate) {
        order << "clicked";
        // Read inside the signal to prove that the range is stored before listeners hear of it.
        range_seen = panel.get_start_date();
        EXPECT_EQ(s, QDate(2021, 3, 15));
    });
    QObject::connect(&panel, &gps_calendar_ctrl::current_date, [&](QDate d) {
        order << "current_date";
        EXPECT_EQ(d, QDate(2021, 3, 15));
    });
    QTest::mouseClick(grid_view(&panel)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      day_cell_centre(&panel, 15));
    // A listener to current_date can rely on the range having been reported already.
    EXPECT_EQ(order, QStringList({"clicked", "current_date"}));
    EXPECT_EQ(range_seen, QDate(2021, 3, 15));
    EXPECT_EQ(panel.get_shown_date(), QDate(2021, 3, 15));
}

TEST(calendar_panel, log_dates_are_passed_to_the_grid)
{
    gps_calendar_ctrl panel;
    panel.set_log_dates({QDate(2021, 3, 15)});
    panel.update_cells();
    panel.slot_set_selected_date(QDate(2021, 3, 1), QDate(2021, 3, 31));
    // Needed because setting a range of two dates does not turn the page.
    grid(panel)->setCurrentPage(2021, 3);
    const QImage image = grid_view(&panel)->viewport()->grab().toImage();
    const QPoint centre = day_cell_centre(&panel, 15);
    // Beside the number, inside the log box.
    bool found_box = false;
    // Scans from 12 pixels left to 12 right, 6 above the centre. One pixel in the box colour is
    // enough, since the digits may cover some of the line.
    for (int dx = -12; dx <= 12 && !found_box; ++dx)
        found_box = image.pixelColor(centre + QPoint(dx, -6)) == log_box;
    EXPECT_TRUE(found_box);
}

namespace {

// Selects the skin named default without supplying its style sheet; a test that wants the sheet
// copies it in itself.
class panel_skin : public td_test::empty_program_fixture
{
protected:
    void SetUp() override
    {
        // First, because write() depends on what the base fixture sets up.
        td_test::empty_program_fixture::SetUp();
        write("config/skin.xml",
              "<skins selected_id=\"0\"><skin id=\"0\" name=\"default\" display_name=\"Default\"/></skins>");
    }
};

} // namespace

TEST_F(panel_skin, without_its_style_sheet_the_panel_is_unstyled_but_works)
{
    gps_calendar_ctrl panel;
    EXPECT_TRUE(panel.styleSheet().isEmpty());
    QSignalSpy clicked(&panel, &gps_calendar_ctrl::clicked);
    panel.slot_set_selected_date(QDate(2021, 3, 3));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(panel_skin, the_shipped_skin_styles_the_panel_and_labels_its_buttons)
{
    const QString target = dir.path() + "/resource/skin/default/common";
    // QFile::copy creates no folders, so the target has to exist beforehand; the sheet must also
    // be there before the panel is constructed.
    QDir().mkpath(target);
    ASSERT_TRUE(QFile::copy(td_test::source_dir() + "/resource/skin/default/common/gps_calendar_ctrl.qss",
                            target + "/gps_calendar_ctrl.qss"));
    gps_calendar_ctrl panel;
    EXPECT_FALSE(panel.styleSheet().isEmpty());
    panel.ensurePolished();
    auto* next = panel.findChild<QPushButton*>("btn_nxt_month");
    // A sheet's properties reach a widget when it is polished, and the panel is never shown here,
    // so the polishing is asked for before the button's text is read.
    next->ensurePolished();
    EXPECT_EQ(next->text(), QString::fromUtf8("›"));
}

TEST(calendar_panel, the_month_format_is_translated)
{
    struct
    {
        const char* language;
        const char* format;
    } cases[] = {{"english", "yyyy/M"},
                 {"japanese", "yyyy年M月"},
                 {"chinese_simplified", "yyyy年M月"},
                 {"chinese_traditional", "yyyy年M月"}};
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(td_test::dist_dir() + "/resource/language/default/" + c.language + ".qm"))
            << c.language;
        // Installed just for the constructor. The removal's language change is not delivered to
        // the panel before the check, so the format read is the one chosen at construction.
        QCoreApplication::installTranslator(&translator);
        gps_calendar_ctrl panel;
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(editor(panel)->displayFormat(), QString::fromUtf8(c.format)) << c.language;
    }
}

TEST(calendar_panel, the_weekday_headers_follow_a_live_language_switch_and_the_week_starts_on_sunday)
{
    // Row 0 of the grid's model holds the weekday names, read from left to right so that the text
    // shows the week's order too.
    auto headers = [](gps_calendar_ctrl& panel) {
        QAbstractItemModel* model = grid_view(grid(panel))->model();
        QStringList days;
        for (int col = 0; col < model->columnCount(); ++col)
            days << model->index(0, col).data().toString();
        return days.join(' ');
    };
    // One panel lives through all the languages, so its names must change in place.
    gps_calendar_ctrl panel;
    EXPECT_EQ(headers(panel), QString::fromUtf8("日 月 火 水 木 金 土"))
        << "no translation: the Japanese panel";
    struct
    {
        const char* language;
        const char* headers;
    } cases[] = {{"english", "Sun Mon Tue Wed Thu Fri Sat"},
                 {"chinese_simplified", "周日 周一 周二 周三 周四 周五 周六"},
                 {"chinese_traditional", "週日 週一 週二 週三 週四 週五 週六"},
                 {"japanese", "日 月 火 水 木 金 土"}};
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(td_test::dist_dir() + "/resource/language/default/" + c.language + ".qm"))
            << c.language;
        QCoreApplication::installTranslator(&translator);
        // Delivers the posted language change, which would otherwise wait for an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(headers(panel), QString::fromUtf8(c.headers)) << c.language;
        EXPECT_EQ(grid(panel)->firstDayOfWeek(), Qt::Sunday) << c.language;
        QCoreApplication::removeTranslator(&translator);
        // Delivered as well, so that each language starts from the untranslated panel.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

TEST(calendar_panel, a_day_clicked_before_a_new_range_is_drawn_as_any_other_day)
{
    // The base grid keeps the clicked day selected; once the range has moved on, only
    // the range (and today outside it) may stand out.
    const QDate today = QDate::currentDate();
    // A day of today's month away from today, mid-week: a click on an edge column
    // scrolls the grid by a few pixels.
    QDate clicked;
    for (int day = 1; day <= 28 && !clicked.isValid(); ++day) {
        const QDate d(today.year(), today.month(), day);
        // Days 2 to 4 are Tuesday to Thursday. The seven days round today can rule out one of each
        // at most, so a fitting day turns up by the 14th. The distance also keeps today out of the
        // two-day range set after the click.
        if (d.dayOfWeek() >= 2 && d.dayOfWeek() <= 4 && qAbs(day - today.day()) > 3)
            clicked = d;
    }
    const struct
    {
        const char* what;
        std::function<void(gps_calendar_ctrl&)> then;
    } cases[] = {
        {"back to today", [](gps_calendar_ctrl& p) { p.slot_return_to_today(); }},
        {"a range searched",
         [&](gps_calendar_ctrl& p) { p.slot_set_selected_date(clicked.addDays(1), clicked.addDays(2)); }},
    };
    for (const auto& c : cases) {
        // The second panel takes the same steps apart from the click, so its picture is the
        // reference.
        gps_calendar_ctrl panel, other; // other: never clicked
        for (gps_calendar_ctrl* p : {&panel, &other}) {
            p->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
        }
        QTest::mouseClick(grid_view(&panel)->viewport(), Qt::LeftButton, {},
                          day_cell_centre(&panel, clicked.day()));
        // Makes sure the base grid really keeps the clicked day selected; otherwise equal pictures
        // would prove nothing.
        ASSERT_EQ(grid(panel)->selectedDate(), clicked) << c.what;
        c.then(panel);
        c.then(other);
        // Compares the whole grid pixel by pixel, so a leftover highlight on the clicked day is
        // enough to fail.
        EXPECT_EQ(grid_view(&panel)->viewport()->grab().toImage(),
                  grid_view(&other)->viewport()->grab().toImage())
            << c.what << ": drawn as if the day had never been clicked";
    }
}
