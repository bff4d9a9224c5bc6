// font.qss: the rule written for a font, the font read back from it, the
// settings page's description, and the file kept when it cannot be written.
#include "class_font_qss.h"
#include "debug_capture.h"
#include "program_fixture.h"

#include <QDir>
#include <QFile>

namespace {

// Sends fonts through class_font_qss in both directions: a QFont is turned into a QObject rule and
// saved, and the file is parsed back into a QFont. Expected text is compared with the stored
// bytes, so the exact spacing of the rule counts. Other cases write a file by hand or take it
// away, to reach the parser's fallbacks. The last one puts a folder in place of the user's copy to
// make saving fail.
class font_qss : public td_test::program_fixture
{
protected:
    QFont font(const QString& family, int size, int weight = QFont::Normal, bool italic = false,
               bool underline = false, bool strike_out = false)
    {
        QFont f(family, size, weight, italic);
        f.setUnderline(underline);
        f.setStrikeOut(strike_out);
        return f;
    }
    QString stored() { return QString::fromUtf8(read("resource/font/font.qss")); }
    // A fresh object does the reading, so nothing held by the one that saved can stand in for the
    // file.
    QFont read_back()
    {
        class_font_qss qss;
        return qss.get_default_font_content();
    }
};

// The rule keeps less than a QFont holds. Weights above Normal are all written as 75, and Light
// gets no number at all, so the cases cover DemiBold, Bold, Black and Light on purpose.
TEST_F(font_qss, each_font_is_written_as_one_rule_and_reads_back_the_same)
{
    const QString yahei = QString::fromUtf8("微软雅黑");
    struct
    {
        QFont font;
        QString text;
    } cases[] = {
        {font(yahei, 10), QString::fromUtf8("QObject{font: 10pt \"微软雅黑\";}")},
        {font(yahei, 12, QFont::Bold, true, true, true),
         QString::fromUtf8(
             "QObject{font: 75 italic 12pt \"微软雅黑\";text-decoration:  underline  line-through ;}")},
        {font("DejaVu Sans", 9, QFont::DemiBold), "QObject{font: 75 9pt \"DejaVu Sans\";}"},
        {font("DejaVu Sans", 9, QFont::Black), "QObject{font: 75 9pt \"DejaVu Sans\";}"},
        {font("DejaVu Sans", 9, QFont::Light), "QObject{font: 9pt \"DejaVu Sans\";}"},
        {font("DejaVu Sans", 11, QFont::Normal, false, false, true),
         "QObject{font: 11pt \"DejaVu Sans\";text-decoration:  line-through ;}"},
        {font("Noto Sans CJK JP", 14, QFont::Normal, true),
         "QObject{font: italic 14pt \"Noto Sans CJK JP\";}"},
    };
    for (const auto& c : cases) {
        class_font_qss qss;
        EXPECT_EQ(qss.get_font_content(c.font), c.text);
        ASSERT_TRUE(qss.save_font(c.font));
        EXPECT_EQ(stored(), c.text);
        const QFont back = read_back();
        EXPECT_EQ(back.family(), c.font.family()) << c.text.toStdString();
        EXPECT_EQ(back.pointSize(), c.font.pointSize()) << c.text.toStdString();
        // Weight is the one property that may differ after the trip. Black comes back as 75, and
        // Light comes back as the default font's weight because its rule names none.
        EXPECT_EQ(back.weight(), c.font.weight() > QFont::Normal ? 75 : QFont().weight())
            << c.text.toStdString();
        EXPECT_EQ(back.italic(), c.font.italic()) << c.text.toStdString();
        EXPECT_EQ(back.underline(), c.font.underline()) << c.text.toStdString();
        EXPECT_EQ(back.strikeOut(), c.font.strikeOut()) << c.text.toStdString();
    }
}

TEST_F(font_qss, quotes_in_a_family_are_escaped_and_cannot_add_rules)
{
    // Such a family would otherwise end the string and style every widget.
    const QString family = "Evil\";} QWidget{background: red;} QObject{font: \"x";
    class_font_qss qss;
    ASSERT_TRUE(qss.save_font(font(family, 10)));
    const QString text = stored();
    EXPECT_EQ(text, "QObject{font: 10pt \"Evil\\\";} QWidget{background: red;} QObject{font: \\\"x\";}");
    EXPECT_EQ(read_back().family(), family);
    EXPECT_EQ(read_back().pointSize(), 10);

    // A backslash is doubled and read back as one, while a line break becomes a space for good.
    // The family read back is therefore not quite the one that was saved.
    ASSERT_TRUE(qss.save_font(font("Back\\slash\nline", 10)));
    EXPECT_EQ(stored(), "QObject{font: 10pt \"Back\\\\slash line\";}");
    EXPECT_EQ(read_back().family(), "Back\\slash line");
}

// Size and style have to come from the text before the opening quote. In "Optima 8pt" at 12pt, a
// search over the whole rule would find 8 as the last size.
TEST_F(font_qss, words_in_the_family_change_neither_size_nor_style)
{
    // A family with "pt" or "italic" in its name, and files in another form.
    struct
    {
        QByteArray file;
        QString family;
        int size;
        bool italic;
        // Weights here are on the 0 to 99 scale, where 50 is normal and 75 is bold. Sizes of zero
        // or below are not taken, so those rows expect the default font's size.
        int weight;
    } cases[] = {
        {"QObject{font: 12pt \"Script MT\";}", "Script MT", 12, false, 50},
        {"QObject{font: 12pt \"Optima 8pt\";}", "Optima 8pt", 12, false, 50},
        {"QObject{font: 12pt \"Sans italic 75\";}", "Sans italic 75", 12, false, 50},
        {"QObject{font: 10pt 14pt \"A\";}", "A", 14, false, 50}, // the last size holds
        {"QObject{font: -1pt \"A\";}", "A", QFont().pointSize(), false, 50},
        {"QObject{font: 75 italic 0pt \"A", "A", QFont().pointSize(), true, 75}, // no closing quote
        {"no quotes here 16pt", "no quotes here 16pt", 16, false, 50},
    };
    for (const auto& c : cases) {
        write("resource/font/font.qss", c.file);
        const QFont back = read_back();
        EXPECT_EQ(back.family(), c.family) << c.file.constData();
        EXPECT_EQ(back.pointSize(), c.size) << c.file.constData();
        EXPECT_EQ(back.italic(), c.italic) << c.file.constData();
        EXPECT_EQ(back.weight(), c.weight) << c.file.constData();
    }
}

TEST_F(font_qss, without_the_file_the_default_font_is_shown)
{
    remove("resource/font/font.qss");
    // The capture has to be in place before the read, or its message would be missed.
    td_test::debug_capture debug;
    class_font_qss qss;
    const QFont back = qss.get_default_font_content();
    EXPECT_EQ(back.family(), QFont().family());
    EXPECT_EQ(back.pointSize(), QFont().pointSize());
    EXPECT_TRUE(debug.contains("class_font_qss::get_default_font_content ret = "));
    EXPECT_EQ(qss.get_current_font_description(), class_font_qss::get_font_description(QFont()));
    EXPECT_FALSE(QFile::exists(user_path("resource/font/font.qss"))) << "reading writes nothing";
}

TEST_F(font_qss, the_description_names_family_style_and_size)
{
    const QString yahei = QString::fromUtf8("微软雅黑");
    struct
    {
        // Bold carries its own trailing space, so that Italic can follow it. Bold alone therefore
        // stands five spaces before "Font Size", and the other styles four.
        QFont font;
        QString text;
    } cases[] = {
        {font(yahei, 12, QFont::Bold),
         QString::fromUtf8("Font : 微软雅黑    Font Style : Bold     Font Size : 12")},
        {font("A", 9, QFont::Bold, true), "Font : A    Font Style : Bold Italic    Font Size : 9"},
        {font("A", 9, QFont::Normal, true), "Font : A    Font Style : Italic    Font Size : 9"},
        {font("A", 20), "Font : A    Font Style : Normal    Font Size : 20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(class_font_qss::get_font_description(c.font), c.text);
}

TEST_F(font_qss, a_file_that_cannot_be_written_stays_as_it_was)
{
    const QByteArray shipped = read("resource/font/font.qss");
    ASSERT_FALSE(shipped.isEmpty());
    class_font_qss qss;
    // The user's copy is written, never the shipped file.
    ASSERT_TRUE(qss.save_font(font("A", 10)));
    // path() names the shipped file and user_path() the user's copy. read() returns the copy once
    // there is one, so the shipped file is checked by its size instead.
    EXPECT_EQ(QFile(path("resource/font/font.qss")).size(), shipped.size());
    EXPECT_EQ(read("resource/font/font.qss"), "QObject{font: 10pt \"A\";}");

    // A folder where the copy should be: nothing can replace it, and the
    // font read back is the one the program had.
    ASSERT_TRUE(QFile::remove(user_path("resource/font/font.qss")));
    ASSERT_TRUE(QDir().mkpath(user_path("resource/font/font.qss")));
    EXPECT_FALSE(qss.save_font(font("B", 12)));
    EXPECT_TRUE(QFileInfo(user_path("resource/font/font.qss")).isDir());
    EXPECT_NE(qss.get_default_font_content().family(), "B");
}

} // namespace
