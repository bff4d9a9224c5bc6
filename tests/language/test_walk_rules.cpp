// The language walk itself: which texts it sees and which it reports.
#include "language_walk.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(language_walk, sees_every_page_and_no_hidden_widget_nor_data)
{
    QWidget root;
    root.setObjectName("root");
    auto* layout = new QVBoxLayout(&root);
    auto* stack = new QStackedWidget;
    stack->setObjectName("stack");
    layout->addWidget(stack);
    // Both labels share one object name, and the stack shows only the first, so the second tests
    // that a page behind another still counts and gets a key of its own.
    for (const char* text : {"First page", "Second page"}) {
        auto* page = new QLabel(text);
        page->setObjectName("page");
        stack->addWidget(page);
    }
    auto* hidden = new QLabel("Hidden");
    layout->addWidget(hidden);
    // Hidden on its own account, so showing root later leaves it hidden, unlike a stack page that
    // merely waits its turn.
    hidden->hide();
    // What the user typed is data and stays out of the texts; the placeholder is the program's own
    // wording and must be in them.
    auto* edit = new QLineEdit("typed by the user");
    edit->setPlaceholderText("Your name");
    layout->addWidget(edit);
    auto* group = new QGroupBox("Options");
    group->setObjectName("group");
    auto* inner = new QVBoxLayout(group);
    auto* combo = new QComboBox;
    combo->setObjectName("choice");
    combo->addItems({"One", "Two"});
    inner->addWidget(combo);
    auto* device = new QLabel("Roamlet Q31 of Anna");
    device->setObjectName("label_device_name");
    inner->addWidget(device);
    layout->addWidget(group);
    auto* button = new QPushButton("Go");
    button->setToolTip("Start it");
    layout->addWidget(button);
    root.show();

    // The names in the list mark widgets whose text is data: the label is visible, yet its text
    // must be missing below.
    const td_test::shown_texts texts = td_test::visible_texts(&root, {"label_device_name"});
    const QStringList shown = texts.values();
    for (const char* t :
         {"First page", "Second page", "Your name", "Options", "One", "Two", "Go", "Start it"})
        EXPECT_TRUE(shown.contains(t)) << t;
    for (const char* t : {"Hidden", "typed by the user", "Roamlet Q31 of Anna"})
        EXPECT_FALSE(shown.contains(t)) << t;
    // Places count from 0, so the second page ends in @1 and the second combo entry in item1.
    // Layouts are no widgets and add no step to a key.
    EXPECT_EQ(texts.value("root/stack/page@1"), "Second page") << "two widgets of one name are told apart";
    EXPECT_EQ(texts.value("root/group/choice:item1"), "Two");
}

TEST(language_walk, reports_english_left_over_and_japanese_in_chinese)
{
    // The entries c, d and e read the same in every language, so finding them unchanged after a
    // switch is no fault.
    const td_test::shown_texts english = {
        {"a", "Settings"}, {"b", "Connect"}, {"c", "USB"},    {"d", "12 %"},
        {"e", "Roamlet"},  {"f", "Exit"},    {"g", "Log in"}, {"h", "Font : DejaVu Sans"},
    };
    // The texts after a switch and the reports expected, in order. Keys left out of now are not
    // reported, while x, which English lacks, still is for its kana.
    const struct
    {
        int language;
        td_test::shown_texts now;
        QStringList reported;
    } cases[] = {
        {1,
         {{"a", "Settings"}, {"b", "接続"}, {"c", "USB"}, {"d", "12 %"}, {"e", "Roamlet"}},
         {"a: Settings"}},
        // A text changed but still English (set anew in English), and kana in Chinese.
        {2, {{"b", "连接"}, {"f", "Quit"}, {"g", "ログイン"}}, {"f: Quit", "g: ログイン"}},
        {3, {{"b", "連線"}, {"h", "字型 : DejaVu Sans"}, {"x", "新しい"}}, {"x: 新しい"}},
        // Kana is Japanese's own.
        {1, {{"g", "ログイン"}, {"h", "フォント : DejaVu Sans"}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(td_test::untranslated(english, c.now, c.language), c.reported) << c.language;

    // Only b is listed: a is the same, z has no English text to compare with, and c to h are
    // absent from the new texts.
    EXPECT_EQ(td_test::changed(english, {{"a", "Settings"}, {"b", "接続"}, {"z", "new"}}),
              QStringList{"b: 接続 (was Connect)"});
}

TEST(language_walk, neutral_texts_have_no_word_but_shared_ones)
{
    for (const char* t : {"USB", "12:30", "V1.0", "Roamlet LED", "(*.wav)", "", "—", "IMEI: 3512"})
        EXPECT_TRUE(td_test::is_neutral(t)) << t;
    // One ordinary word is enough: USB alone is neutral, USB cable is not.
    for (const char* t : {"Exit", "USB cable", "Roamlet is here", "ok?"})
        EXPECT_FALSE(td_test::is_neutral(t)) << t;
}

TEST(language_walk, a_missing_glyph_is_found)
{
    QLabel label;
    label.setObjectName("label");
    label.setText("Text");
    label.show();
    // A private-use character no font of the machine has.
    const QString nowhere = QString(QChar(0xe000)) + QChar(0xe001);
    EXPECT_EQ(td_test::missing_glyphs(&label, {{"label", "Text"}}), QStringList());
    // The text checked is the one in the map, since the label itself still says Text. Two missing
    // characters in it make one report.
    EXPECT_EQ(td_test::missing_glyphs(&label, {{"label", nowhere}}).size(), 1);
}

} // namespace
