// The advanced settings page without a device: its form (object names, limits,
// groups, tab order, captions) and the line breaking of the version question.
#include "class_advanced_device_setting_main.h"
#include "debug_capture.h"
#include "program_fixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimeEdit>

namespace {

// Builds the page with null for both constructor arguments and never shows it, so the tests read
// properties such as sizes, checked states and texts, not visibility. The program fixture is set
// up before the page and torn down after it, so the page lives entirely within the environment
// that fixture provides.
class page_form : public td_test::program_fixture
{
protected:
    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        page = std::make_unique<class_advanced_device_setting_main>(nullptr, nullptr);
    }
    void TearDown() override
    {
        // Released here because the member would otherwise outlive the base fixture's TearDown.
        page.reset();
        td_test::program_fixture::TearDown();
    }
    template <typename T = QWidget>
    T* in_page(const char* name) const
    {
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::unique_ptr<class_advanced_device_setting_main> page;
};

// Positions count in the text as it grows, so they must be given in ascending order. With {100,
// 200} the first insertion moves the rest by two, and the second break lands before what was
// character 198 of the original.
QString crlf_at(QString text, std::initializer_list<int> positions)
{
    for (int p : positions)
        text.insert(p, QStringLiteral("\r\n"));
    return text;
}

} // namespace

TEST_F(page_form, the_form_has_its_limits_groups_tab_order_and_captions)
{
    // 978, not 979: the hub's frame takes one pixel on each side of the 980 window.
    EXPECT_EQ(page->minimumSize(), QSize(978, 499));
    EXPECT_EQ(page->objectName(), "class_advanced_device_setting_main");
    EXPECT_TRUE(in_page<QScrollArea>("scrollArea")->widgetResizable());
    EXPECT_FALSE(in_page<QScrollArea>("scrollArea")->isAncestorOf(in_page("btn_save")))
        << "Save and Cancel stay below the scrolling sections";
    // Equal minimum and maximum sizes fix the button at 152 by 40 in any layout.
    EXPECT_EQ(in_page("btn_save")->minimumSize(), QSize(152, 40));
    EXPECT_EQ(in_page("btn_save")->maximumSize(), QSize(152, 40));
    EXPECT_EQ(in_page("comBoxImagePos")->minimumWidth(), 400);
    EXPECT_EQ(in_page("line_edit_password")->maximumSize(), QSize(70, 20));
    EXPECT_EQ(in_page("line_edit_pw_mail")->maximumSize(), QSize(32, 20));
    for (const char* header : {"widget_1", "widget_3", "widget_4", "widget_6", "widget_8", "widget_10",
                               "widget_12", "widget_14", "widget_16"})
        // At least the form's 20; a taller line (a larger font, CJK) gets its room.
        EXPECT_EQ(in_page(header)->minimumHeight(), 20) << header;

    // Three exclusive pairs; only "Show" is chosen before the first fill.
    const std::pair<const char*, const char*> pairs[] = {{"btn_fifo_on", "btn_fifo_off"},
                                                         {"btn_skip_pw_on", "btn_skip_pw_off"},
                                                         {"btn_skip_check_on", "btn_skip_check_off"}};
    for (const auto& p : pairs) {
        QButtonGroup* group = in_page<QRadioButton>(p.first)->group();
        // A radio button outside any group returns null here, and the check stops the test before
        // the group is used.
        ASSERT_NE(group, nullptr) << p.first;
        EXPECT_EQ(group, in_page<QRadioButton>(p.second)->group());
        EXPECT_TRUE(group->exclusive());
        EXPECT_EQ(group->buttons().size(), 2);
    }
    EXPECT_TRUE(in_page<QRadioButton>("btn_skip_check_on")->isChecked());
    EXPECT_FALSE(in_page<QRadioButton>("btn_fifo_on")->isChecked() ||
                 in_page<QRadioButton>("btn_fifo_off")->isChecked());
    // Both stay disabled until the page has been filled, which has not happened in this test.
    EXPECT_FALSE(in_page("btn_save")->isEnabled());
    EXPECT_FALSE(in_page("btn_cancel")->isEnabled());

    // Tab order from first to last. Each of the 22 names is compared with the one after it, which
    // gives 21 checks; the last name is only ever a target.
    const char* const order[] = {"comBoxImagePos",     "btn_browse_image_loc",
                                 "btn_facebook_login", "facebook_delete",
                                 "twitter_delete",     "btn_twitter_login",
                                 "btn_fifo_on",        "btn_fifo_off",
                                 "btn_skip_pw_on",     "btn_skip_pw_off",
                                 "btn_skip_check_on",  "btn_skip_check_off",
                                 "line_edit_password", "line_edit_password_cnfm",
                                 "line_edit_pw_mail",  "line_edit_pw_mail_cnfm",
                                 "btn_update",         "checkbox_set_time",
                                 "spinbox_fota_hour",  "spinbox_fota_minte",
                                 "btn_save",           "scrollArea"};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* from = in_page(order[i]);
        QWidget* next = from->nextInFocusChain();
        // Widgets that take no tab focus, and the fields' own inner editors,
        // sit between them in the chain.
        while (next && next != from && (!(next->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(next)))
            next = next->nextInFocusChain();
        EXPECT_EQ(next ? next->objectName() : QString(), QString::fromLatin1(order[i + 1])) << order[i];
    }

    // Only the length is fixed for these two texts. The captions after them are compared to the
    // letter, spaces and spelling included.
    EXPECT_EQ(in_page<QLabel>("label_input_password")->text().size(), 73);
    EXPECT_EQ(in_page<QLabel>("label_skip_warning_2")->text().size(), 73);
    EXPECT_EQ(in_page<QLabel>("label_fota_tip")->text(), " Software  update");
    EXPECT_EQ(in_page<QPushButton>("btn_update")->text(), "Softward Update");
    EXPECT_EQ(in_page<QLabel>("label_retsult_info")->text(), "TextLabel");
    EXPECT_EQ(in_page<QTimeEdit>("spinbox_fota_hour")->displayFormat(), "HH");
    EXPECT_EQ(in_page<QTimeEdit>("spinbox_fota_minte")->displayFormat(), "mm");
    // Each field is a full time editor that displays one part. The limits hold the part not
    // displayed at zero: 23:00 for the hours, 00:59 for the minutes.
    EXPECT_EQ(in_page<QTimeEdit>("spinbox_fota_hour")->maximumTime(), QTime(23, 0));
    EXPECT_EQ(in_page<QTimeEdit>("spinbox_fota_minte")->maximumTime(), QTime(0, 59));
    EXPECT_EQ(in_page<QLabel>("label_pw_not_mach")->text(),
              "The password input don't match, please try again!");
    EXPECT_EQ(in_page<QLabel>("label_pw_not_mach")->styleSheet(), "color:red");
}

TEST(break_lines, a_cr_lf_goes_in_at_every_hundredth_character_of_the_growing_text)
{
    const QString t100(100, 'a'), t101(101, 'a'), t250(250, 'a');
    // Exactly 100 characters stay unbroken: a break goes in only where text follows it.
    EXPECT_EQ(class_advanced_device_setting_main::break_lines(t100), t100);
    EXPECT_EQ(class_advanced_device_setting_main::break_lines(t101), crlf_at(t101, {100}));
    const QString broken = class_advanced_device_setting_main::break_lines(t250);
    // The second break is at 200 of the text that already holds the first CR LF, so the middle
    // line has 98 characters of its own. Two breaks of two characters make 254 out of 250.
    EXPECT_EQ(broken, crlf_at(t250, {100, 200}));
    EXPECT_EQ(broken.size(), 254);
}

TEST(break_lines, a_break_never_cuts_a_tag_an_entity_or_a_surrogate_pair)
{
    struct
    {
        const char* what;
        QString text;
        // Where the one break must fall, as an index into the text. Position 100 would split the
        // first three samples, so the break moves to just behind the unit: "<br>" fills 97 to 100
        // and gives 101, "&amp;" fills 98 to 102 and gives 103, the pair fills 99 and 100 and
        // gives 101. In the last sample the tag starts at 100, so nothing is cut and the break
        // stays there. No sample is long enough for a second break.
        int expected_break;
    } cases[] = {
        {"inside a tag", QString(97, 'a') + "<br>" + QString(20, 'b'), 101},
        {"inside an entity", QString(98, 'a') + "&amp;" + QString(20, 'b'), 103},
        {"inside a surrogate pair",
         QString(99, 'a') + QString::fromUtf8("\xf0\x9f\x98\x80") + QString(20, 'b'), 101},
        {"just before a tag", QString(100, 'a') + "<br>" + QString(20, 'b'), 100},
    };
    for (const auto& c : cases) {
        const QString broken = class_advanced_device_setting_main::break_lines(c.text);
        EXPECT_EQ(broken, crlf_at(c.text, {c.expected_break})) << c.what;
    }
}

TEST_F(page_form, the_skin_gives_the_page_its_style_sheet_and_a_missing_one_keeps_it)
{
    const QString file =
        path("resource/skin/default/advanced_device_setting/class_advanced_device_setting_main.qss");
    // Checked first, so that a missing file is reported as such and not as a style sheet that
    // failed to apply.
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    page->slot_change_skin(0);
    // A selector from the sheet is looked for, since an empty sheet would make the comparison
    // further down prove nothing.
    EXPECT_TRUE(page->styleSheet().contains("#widget_16")) << "the shipped skin";
    const QString before = page->styleSheet();
    QFile::remove(file);
    // Started after the successful change, so only the messages of the failing one are counted.
    td_test::debug_capture debug;
    page->slot_change_skin(0);
    EXPECT_EQ(page->styleSheet(), before);
    // Fatal, because the next line reads the first message. It also requires that the failure is
    // reported once and not repeated.
    ASSERT_EQ(debug.lines().size(), 1);
    EXPECT_TRUE(debug.lines()[0].startsWith("slot_change_skin::open qss file fail::"));
}
