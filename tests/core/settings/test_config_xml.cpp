/*
 * Tests a store of settings kept as XML elements, where a key is a tag name and its value the
 * element's text, and the choice of the folder the program's files are found in. Each config test
 * first writes a file through the fixture, then calls get_value or set_value and compares the
 * returned string or the raw bytes on disk. A failed read and an empty value both come back as an
 * empty string, so refusals are checked through the result of set_value and the unchanged file.
 * The last test works on the TD_PROGRAM_DIR variable, which is shared by the whole process, and
 * clears it again.
 */
#include "class_config_xml.h"
#include "class_program_dir.h"
#include "class_user_dir.h"
#include "program_fixture.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ties the tests to one file name, the same one they pass to class_config_xml. config() returns
// the bytes as stored, so a comparison also covers the declaration, quotes and indentation; for a
// missing file it returns an empty array.
class config_xml_test : public td_test::empty_program_fixture
{
protected:
    void write_config(const QByteArray& body) { write("config/app_config.xml", body); }
    QByteArray config() const { return read("config/app_config.xml"); }
};

TEST_F(config_xml_test, get_value_reads_first_match_at_any_depth)
{
    // The search goes through all descendants of the root, so the 7 inside group is found before
    // the 3 that is a direct child.
    write_config("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<config><group><style>7</style></group><style>3</style><close_switch>1</close_switch>"
                 "<empty/></config>");
    class_config_xml cfg("app_config.xml");
    EXPECT_EQ(cfg.get_value("style"), "7"); // nested one comes first in document order
    EXPECT_EQ(cfg.get_value("close_switch"), "1");
    // An element without text and an absent element give the same result, so a caller cannot tell
    // them apart by get_value.
    EXPECT_EQ(cfg.get_value("empty"), "");
    EXPECT_EQ(cfg.get_value("missing"), "");
    EXPECT_EQ(cfg.get_value("config"), "");       // the root itself is no key
    EXPECT_EQ(cfg.get_value("Close_switch"), ""); // tag names are case-sensitive
}

TEST_F(config_xml_test, unreadable_files_read_empty_and_are_never_created)
{
    struct
    {
        // The second row lacks the closing config tag and the third has no element at all, so
        // neither parses as XML.
        const char* name;
        QByteArray content; // empty: no file at all
    } cases[] = {{"missing", {}}, {"malformed", "<config><style>1</style>"}, {"not xml", "style=1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row left, so the missing case does not depend on the order of
        // the rows.
        remove("config/app_config.xml");
        if (!c.content.isEmpty())
            write_config(c.content);
        class_config_xml cfg("app_config.xml");
        EXPECT_EQ(cfg.get_value("style"), "");
        EXPECT_FALSE(cfg.set_value("style", "2"));
        EXPECT_EQ(config(), c.content); // untouched, and a missing file stays missing
        // Reading a missing file gives the same empty bytes as reading an empty one, so its
        // existence is checked separately.
        EXPECT_EQ(QFileInfo::exists(path("config/app_config.xml")), !c.content.isEmpty());
    }
}

TEST_F(config_xml_test, set_value_moves_the_key_to_the_end_with_indent_4)
{
    // Setting style removes the old element and appends the new one behind close_switch;
    // host_weight then goes behind both. The input has no line breaks between elements, so the
    // indentation in the result comes from writing the whole document anew.
    write_config("<?xml version=\"1.0\" "
                 "encoding=\"UTF-8\"?>\n<config><style>0</style><close_switch>0</close_switch></config>\n");
    class_config_xml cfg("app_config.xml");
    EXPECT_TRUE(cfg.set_value("style", "5"));
    EXPECT_TRUE(cfg.set_value("host_weight", "")); // a new key with an empty value
    EXPECT_EQ(config(), "<?xml version='1.0' encoding='UTF-8'?>\n"
                        "<config>\n"
                        "    <close_switch>0</close_switch>\n"
                        "    <style>5</style>\n"
                        "    <host_weight></host_weight>\n"
                        "</config>\n");
    // A new object reads the value back, which shows that it came from the file and not from the
    // object that set it.
    EXPECT_EQ(class_config_xml("app_config.xml").get_value("style"), "5");
}

TEST_F(config_xml_test, set_value_on_an_empty_root_adds_the_first_child)
{
    // With no children there is nothing to remove and no sibling to place the new element behind,
    // and there is no XML declaration either.
    write_config("<config/>");
    class_config_xml cfg("app_config.xml");
    EXPECT_EQ(cfg.get_value("style"), "");
    EXPECT_TRUE(cfg.set_value("style", "1"));
    EXPECT_EQ(cfg.get_value("style"), "1");
}

TEST_F(config_xml_test, duplicate_and_nested_keys_follow_document_order)
{
    // After the first call the root holds a=second, n, a=new; after the second call a direct b
    // follows them. A true result from set_value therefore means that the value was written, not
    // that get_value will return it.
    write_config("<config><a>first</a><a>second</a><n><b>nested</b></n></config>");
    class_config_xml cfg("app_config.xml");
    EXPECT_TRUE(cfg.set_value("a", "new"));
    // The first direct child went; the second old one now comes first.
    EXPECT_EQ(cfg.get_value("a"), "second");
    EXPECT_TRUE(cfg.set_value("b", "direct"));
    // A nested match cannot be removed from the root and keeps winning.
    EXPECT_EQ(cfg.get_value("b"), "nested");
    // The file is parsed here because get_value shows just the first match and would not reveal
    // the second b.
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(config()));
    EXPECT_EQ(doc.documentElement().elementsByTagName("b").count(), 2);
}

TEST_F(config_xml_test, escaped_characters_round_trip)
{
    write_config("<config/>");
    const QString value = QString::fromUtf8("a<b & c>\"d\" 'e' 日本語 \t tab");
    EXPECT_TRUE(class_config_xml("app_config.xml").set_value("image_file_path", value));
    EXPECT_EQ(class_config_xml("app_config.xml").get_value("image_file_path"), value);
    // The less-than sign has to be stored escaped, since a literal one would start a tag and make
    // the file unreadable.
    EXPECT_FALSE(config().contains("a<b"));
}

TEST_F(config_xml_test, encoding_follows_the_declaration)
{
    write_config("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<config><name>x</name></config>");
    EXPECT_TRUE(class_config_xml("app_config.xml").set_value("name", QString::fromUtf8("caf\u00e9")));
    // In ISO-8859-1 the last letter is the single byte E9, while UTF-8 would store C3 A9. The
    // match on the raw bytes therefore fails if the writer ignores the declared encoding.
    EXPECT_TRUE(config().contains("caf\xe9"));
    EXPECT_EQ(class_config_xml("app_config.xml").get_value("name"), QString::fromUtf8("caf\u00e9"));
}

TEST_F(config_xml_test, read_only_file_is_left_as_it_was)
{
    const QByteArray before = "<config><style>1</style></config>";
    write_config(before);
    const QString user = class_user_dir::user_file("config/app_config.xml");
    // Replacing a file by rename needs write permission on the folder, not on the file. A
    // read-only file stays as it is only if its own mode is respected before the replacement. Mode
    // 0444 still allows the read at the end.
    ASSERT_EQ(::chmod(user.toLocal8Bit().constData(), 0444), 0);
    EXPECT_FALSE(class_config_xml("app_config.xml").set_value("style", "2"));
    EXPECT_EQ(config(), before);
    EXPECT_EQ(class_config_xml("app_config.xml").get_value("style"), "1");
}

TEST_F(config_xml_test, the_file_is_replaced_never_rewritten_in_place)
{
    // A reader that holds the old file (here a second link to it) keeps seeing
    // it whole while the new content takes its place: the write went to a new
    // file that was renamed over the old one.
    const QByteArray before = "<config><style>1</style></config>";
    write_config(before);
    const QString user = class_user_dir::user_file("config/app_config.xml");
    // The mode is set before the link is made, and both names then share one file. After the
    // replacement the old link still carries 0640, which serves as the reference for the new
    // file's mode.
    ASSERT_EQ(::chmod(user.toLocal8Bit().constData(), 0640), 0);
    ASSERT_EQ(::link(user.toLocal8Bit().constData(), path("old_link.xml").toLocal8Bit().constData()), 0);
    EXPECT_TRUE(class_config_xml("app_config.xml").set_value("style", "2"));
    EXPECT_EQ(read("old_link.xml"), before);
    EXPECT_EQ(class_config_xml("app_config.xml").get_value("style"), "2");
    // QFileDevice keeps owner, user, group and other permissions in one hex digit each, so the
    // mask 0x7777 compares all four sets.
    EXPECT_EQ(QFileInfo(user).permissions() & 0x7777, QFileInfo(path("old_link.xml")).permissions() & 0x7777);
    // No leftovers of the write or of making the copy.
    EXPECT_EQ(QDir(class_user_dir::config_path()).entryList(QDir::Files), QStringList{"app_config.xml"});
}

TEST_F(config_xml_test, keys_and_values_that_would_break_the_file_are_refused)
{
    const QByteArray before = "<config><style>1</style></config>";
    write_config(before);
    // The first rows have keys that cannot be element names or whose IMEI part is not 14 to 16
    // digits; 13 and 17 lie just outside that range. The last two have values with characters that
    // XML 1.0 does not allow even as character references, so escaping could not save them.
    struct
    {
        QString key;
        QString value;
    } refused[] = {
        {"", "1"},
        {"bad key", "1"},
        {"a<b", "1"},
        {"1starts_with_digit", "1"},
        {"skip_password_entry:35 2000", "1"},           // IMEI with a blank
        {"skip_password_entry:35<a/>2", "1"},           // markup from the device
        {"skip_password_entry:1234567890123", "1"},     // 13 digits
        {"skip_password_entry:12345678901234567", "1"}, // 17 digits
        {"skip_password_entry:35200012345678x", "1"},
        {"name", QString("bell\x07")},
        {"name", QString(QChar(0xD800))}, // lone surrogate
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_FALSE(class_config_xml("app_config.xml").set_value(c.key, c.value));
        // Compared after each row, so a damaged file is reported with the key that caused it.
        EXPECT_EQ(config(), before);
    }
    EXPECT_EQ(class_config_xml("app_config.xml").get_value("style"), "1");
}

TEST_F(config_xml_test, skip_password_keys_with_a_digit_imei_work)
{
    write_config("<config/>");
    class_config_xml cfg("app_config.xml");
    // Covers each allowed length: 14, 15 and 16 digits.
    for (const QString& imei :
         {QString("35200012345678"), QString("352000123456789"), QString("3520001234567890")}) {
        const QString key = class_config_xml::skip_password_key(imei);
        EXPECT_EQ(key, "skip_password_entry:" + imei);
        EXPECT_TRUE(cfg.set_value(key, "1"));
        EXPECT_EQ(cfg.get_value(key), "1");
    }
    // The panels' key for a device whose IMEI could not be read stays usable.
    EXPECT_TRUE(cfg.set_value("skip_password_entry:", "0"));
    EXPECT_EQ(cfg.get_value("skip_password_entry:"), "0");
    QDomDocument doc;
    // Parsed without namespace processing, where the colon is an ordinary name character. With it,
    // a part after the colon that is empty or starts with a digit would not be a valid name.
    EXPECT_TRUE(doc.setContent(config()));
}

TEST_F(config_xml_test, skip_password_key_refuses_anything_but_14_to_16_digits)
{
    // The row ending in a newline would pass a regular expression closed with a dollar sign, which
    // also matches before a final newline. The last row has 14 fullwidth digits, which
    // QChar::isDigit accepts, so the check must be limited to 0 to 9.
    for (const QString& imei :
         {QString(""), QString("1234567890123"), QString("12345678901234567"), QString("35200012345678\n"),
          QString(" 35200012345678"), QString("3520001234567a"),
          QString::fromUtf8("３５２０００１２３４５６７８")}) {
        SCOPED_TRACE(imei.toStdString());
        EXPECT_EQ(class_config_xml::skip_password_key(imei), QString());
        EXPECT_EQ(class_config_xml("app_config.xml").get_value("skip_password_entry:" + imei), "");
    }
}

TEST_F(config_xml_test, every_call_reads_the_file_anew)
{
    write_config("<config><style>1</style></config>");
    class_config_xml cfg("app_config.xml");
    EXPECT_EQ(cfg.get_value("style"), "1");
    write_config("<config><style>2</style></config>");
    // The same object returns the new value, so it can be kept while others change the file.
    EXPECT_EQ(cfg.get_value("style"), "2");
}

TEST_F(config_xml_test, files_are_taken_from_the_program_folder_not_the_current_directory)
{
    write_config("<config><style>1</style></config>");
    // The current directory belongs to the whole process. The checks made after the switch are
    // EXPECT ones, which do not leave the test early, so the old directory is restored even when
    // they fail.
    const QString cwd = QDir::currentPath();
    QTemporaryDir other;
    QDir(other.path()).mkpath("config");
    QFile f(other.path() + "/config/app_config.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The decoy holds 9 where the program folder's file holds 1, so the value shows which file was
    // read.
    f.write("<config><style>9</style></config>");
    f.close();
    QDir::setCurrent(other.path());
    class_config_xml cfg("app_config.xml");
    EXPECT_EQ(cfg.get_value("style"), "1");
    EXPECT_EQ(cfg.file_path(), user_path("config/app_config.xml"));
    QDir::setCurrent(cwd);
}

} // namespace

namespace {

TEST(program_dir_test, only_an_absolute_folder_replaces_the_program_folder)
{
    const QString exe_dir = QCoreApplication::applicationDirPath();
    // An empty path clears the override, which makes the folder of the executable the starting
    // point whatever ran before.
    class_program_dir::set_path(QString());
    EXPECT_EQ(class_program_dir::path(), exe_dir);
    EXPECT_EQ(class_program_dir::resolve("./config/a.xml"), exe_dir + "/config/a.xml");
    // A leading slash does not make the name absolute here; it is resolved below the program
    // folder just like the form with a leading dot.
    EXPECT_EQ(class_program_dir::resolve("/config/a.xml"), exe_dir + "/config/a.xml");
    qputenv("TD_PROGRAM_DIR", "relative/folder"); // never taken against the current directory
    EXPECT_EQ(class_program_dir::path(), exe_dir);
    // The variable takes effect although path() was called before, so its result is not cached.
    // The path is also cleaned, turning /opt/td/../td into /opt/td.
    qputenv("TD_PROGRAM_DIR", "/opt/td/../td");
    EXPECT_EQ(class_program_dir::path(), "/opt/td");
    class_program_dir::set_path(QString());
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("TD_PROGRAM_DIR"));
}

} // namespace
