// The English interface reads as English: texts whose source carries a spelling
// fault are corrected by the English translation, while the source stays the key
// every other language is translated from.
#include "test_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// Readable QString values in failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Looks one text up in the built .qm file of a language. The translator is loaded but not
// installed, so the application's own language stays untouched and several languages can be asked
// in one test. A key made of context and source that the file doesn't hold gives an empty string,
// which the Japanese check below relies on.
QString translated(const char* language, const char* context, const char* source)
{
    QTranslator translator;
    EXPECT_TRUE(translator.load(td_test::dist_dir() + "/resource/language/default/" + language + ".qm"))
        << language;
    return translator.translate(context, source);
}

TEST(english_texts, spelling_faults_of_the_sources_read_right_in_english_and_stay_keys_elsewhere)
{
    // Context and source together form the key, so a source used by several classes needs a row
    // for each: the overwrite question stands here three times. The sources must match the code
    // letter for letter, faults included. Correcting "Srandard" in the code alone would leave its
    // translations without a key.
    const struct
    {
        const char* context;
        const char* source;
        const char* english;
    } texts[] = {
        {"class_general_device_setting_main", "Srandard", "Standard"},
        {"class_general_device_setting_main", "Diaplay positioning logs in:", "Display positioning logs in:"},
        {"class_advanced_device_setting_main",
         "When stroage if the device is full, delete positioning log automatically:",
         "When the device's storage is full, delete positioning logs automatically:"},
        {"class_advanced_device_setting_main", "Softward Update", "Software Update"},
        {"class_advanced_device_setting_main", "The nework is not available, please check and try again.",
         "The network is not available, please check and try again."},
        {"class_widget_close_switch", "Please select you choice", "Please select your choice"},
        {"gps_marker_browser", "Format convertion", "Format conversion"},
        // One question, one word, in both of the dialogs that ask it.
        {"file_alert_dlg", "Over write", "Overwrite"},
        {"file_alert_dlg", "Over write all", "Overwrite all"},
        {"viewer_log_browser", " is already existing, do you want to overwrite it?",
         " already exists, do you want to overwrite it?"},
        {"class_widget_viewer_main", " is already existing, do you want to overwrite it?",
         " already exists, do you want to overwrite it?"},
        {"Dialog_format_convert", " is already existing, do you want to overwrite it?",
         " already exists, do you want to overwrite it?"},
        {"class_member_device_setting_main", "The contact is already exist,please reset.",
         "The contact already exists, please reset."},
        {"class_status_device_login", "You haven't loged in, please log in.",
         "You haven't logged in. Please log in."},
        {"class_status_device_login", "You must be loged in to view the status of the device.",
         "You must be logged in to view the status of the device."},
        {"class_geo_fencing_main", "Perview", "Preview"},
        // As a native speaker writes them, one name and one spelling for one thing.
        {"class_widget_viewer_main", "Copy successfully", "Copied successfully"},
        {"class_message_box", "Ok", "OK"},
        {"class_widget_close_switch", "Ok", "OK"},
        {"viewer_log_browser", "move to PC", "Move to PC"},
        {"class_continuous_position_setting", "How often to positioning once?",
         "How often to take a position?"},
        {"class_scheduled_position_setting_main",
         "Please push \"add\" button to Set a Scheduled positioning.",
         "Press \"Add\" to set a scheduled positioning."},
        {"class_advanced_device_setting_main", "(6-10 alphabets or number)", "(6 to 10 letters or digits)"},
        {"class_user_login_main", "(6-10 alphabets or numbers.)", "(6 to 10 letters or digits)"},
        {"class_widget_viewer_main", "pet name:Roamlet", "Nickname: Roamlet"},
        {"twitter_model", "The network is not available,please check it and try again.",
         "The network is not available. Please check it and try again."},
        {"twitter_model", "Authenticating......,please wait!", "Authenticating, please wait..."},
        {"class_advanced_device_setting_main", "The password input don't match, please try again!",
         "The passwords don't match. Please try again."},
        {"class_status_device_login", "Hey, you have to set password first.", "Please set a password first."},
        {"class_general_device_setting_main", "Second", "seconds"},
        {"class_status_device_status_para", "MByte", " MB"},
        {"class_widget_plugin", "Mobile number:", "Mobile number: "},
        {"class_widget_help_main", "The  main view of LED", "What the LEDs show"},
        {"class_widget_help_main",
         "Long press the button( Over 2 seconds): ", "Press and hold the button (over 2 seconds): "},
        {"class_widget_help_main", "Users manual", "User's manual"},
        {"class_scheduled_position_data_model", "スケジュール", "Schedule "},
        {"class_geo_fencing_main", "name", "Fence "},
        {"viewer_model", "%1～%2", "%1–%2"},
        {"class_widget_refresh_devices", "RO Vorar can't connect to the phone, The phone is calling.",
         "Roamlet can't connect to the device: the device is in a call."},
        {"class_advanced_device_setting_main",
         "The current password for mail command is:", "The current password for mail commands is:"},
        {"gps_marker_browser", "Position type", "Position type:"},
        {"gps_marker_browser", "DurIdo", "Manual continuous positioning"},
        {"class_widget_plugin", "Settings", "Device\nsettings"},
        {"class_widget_plugin", "Setting", "Preferences"},
        {"class_widget_viewer_main", "Distance:", "Distance: "},
        {"class_widget_viewer_main", "Average speed:", "Average speed: "},
        {"class_widget_viewer_main", "Time:", "Time: "},
        {"class_widget_viewer_main", "Calories burned:", "Calories burned: "},
        {"class_mail_device_setting_main", "Time:", "Time: "},
    };
    for (const auto& t : texts) {
        // The expected text is decoded as UTF-8, since some rows hold characters beyond ASCII,
        // such as the dash in "%1–%2".
        EXPECT_EQ(translated("english", t.context, t.source), QString::fromUtf8(t.english)) << t.source;
        // Tests that the key is there, not how the Japanese reads: a source that was changed in
        // the translation file finds nothing and comes back empty.
        EXPECT_FALSE(translated("japanese", t.context, t.source).isEmpty())
            << t.source << ": the source is still the key of the Japanese text";
    }
}

// The translations of every language, as the source tree keeps them:
// (context, source, translation) of each message of each file.
struct message
{
    // The file is kept as its folder and name, just enough for a failure to point at it.
    QString file, context, source, translation;
};
// Gathers the .ts files from two places, the translations folder of each panel and the language's
// own resource folder, then reads them one after another into a flat list. These are the sources
// of the translations, not the built files that translated() loads.
QList<message> messages_of(const QString& language)
{
    QStringList files;
    const QString root = td_test::source_dir();
    // A panel without a file for this language is passed over without a failure.
    for (const QString& panel : QDir(root + "/panels").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(root + "/panels/" + panel + "/translations/" + language + ".ts"))
            files << root + "/panels/" + panel + "/translations/" + language + ".ts";
    for (const QString& f : QDir(root + "/resource/language/" + language).entryList({"*.ts"}, QDir::Files))
        files << root + "/resource/language/" + language + "/" + f;
    // The tests loop over what is returned here, so a wrong path would give an empty list and let
    // them succeed without checking a thing. This lower bound prevents that.
    EXPECT_GT(files.size(), 10) << language.toStdString();
    QList<message> out;
    for (const QString& path : files) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&file);
        // Lives outside the loop on purpose. A .ts file names a context once and then lists its
        // messages, so the context has to carry over from one message to the next.
        message m;
        // Gives "translations/english.ts" for a panel's file, and the language folder with the
        // file name for the others.
        m.file = QFileInfo(path).dir().dirName() + "/" + QFileInfo(path).fileName();
        // atEnd() also turns true on a parse error, so a malformed file ends the loop; the
        // hasError() check after it reports the file.
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            // readElementText() reads on to the closing tag, so each branch leaves the reader
            // behind its element, ready for the next one.
            if (xml.name() == QLatin1String("name"))
                m.context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                m.source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                // A translation may hold child elements, such as the forms of a plural. By default
                // readElementText() raises an error on those; here their text is taken in.
                m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // The translation comes last within a message, so context and source are already
                // filled in when the copy is stored.
                out << m;
            }
        }
        EXPECT_FALSE(xml.hasError()) << path.toStdString();
    }
    return out;
}

// Names the file, the context and the text, as the loops below run through many messages and a
// bare failure would not tell which one is meant.
std::string where(const message& m)
{
    return (m.file + " " + m.context + ": " + m.translation).toStdString();
}

TEST(english_texts, no_comma_runs_into_the_next_word_and_the_product_has_one_name)
{
    // Catches "available,please" but neither "available, please" nor a number such as 1,000, as it
    // wants a lower-case letter before the comma and a letter after it.
    static const QRegularExpression comma_run(QStringLiteral("[a-z],[A-Za-z]"));
    // The pattern holds one space followed by one or more, so it takes two at least, with text on
    // both sides. Spaces at the start or end of a text are left alone, because texts like "
    // already exists, ..." are joined to others.
    static const QRegularExpression inner_double_space(QStringLiteral("\\S  +\\S"));
    for (const message& m : messages_of("english")) {
        if (m.translation.contains('<'))
            continue; // rich text: its markup has its own commas and spaces
        EXPECT_FALSE(comma_run.match(m.translation).hasMatch()) << where(m);
        EXPECT_FALSE(inner_double_space.match(m.translation).hasMatch()) << where(m);
        // Looks at the translation only. A source may still carry that name, as one key in the
        // table above does, because it has to match the code.
        EXPECT_FALSE(m.translation.contains("RO Vorar")) << where(m);
    }
}

// Covers both Chinese scripts. The pattern takes a Han character or a full-width closing bracket,
// at most one space, then a plain colon or question mark: "设备:" is caught, while "设备：" and "USB:"
// are not. The last part leaves the source files and asks the built ones.
TEST(english_texts, chinese_writes_full_width_colons_and_question_marks_and_says_device_one_way)
{
    // A colon or question mark after a Han character is the full-width one.
    static const QRegularExpression half_width(QString::fromUtf8("[\\x{4e00}-\\x{9fff}）]\\s?[:?]"));
    const struct
    {
        const char* language;
        const char* other_word; // the tabs say 设备 / 裝置
    } languages[] = {{"chinese_simplified", "终端"}, {"chinese_traditional", "終端"}};
    // Each script has its own spelling of the unwanted word, so it is looked for only in the files
    // of that script.
    for (const auto& l : languages) {
        for (const message& m : messages_of(l.language)) {
            EXPECT_FALSE(half_width.match(m.translation).hasMatch()) << where(m);
            EXPECT_FALSE(m.translation.contains(QString::fromUtf8(l.other_word))) << where(m);
            EXPECT_FALSE(m.translation.contains("RO Vorar")) << where(m);
        }
    }
    // The log-out question uses the words of the button that asks it.
    EXPECT_EQ(translated("chinese_simplified", "class_logout", "Do you want to log out?"),
              QString::fromUtf8("要退出登录吗？"));
    // Pairs with the question above: both have to contain the same four characters, so changing
    // one wording means changing the other.
    EXPECT_EQ(translated("chinese_simplified", "class_widget_plugin", "Log out"),
              QString::fromUtf8("退出登录"));
    // The marker details name the kind of a log in every language, after a colon.
    for (const char* language : {"english", "japanese", "chinese_simplified", "chinese_traditional"}) {
        // These codes are themselves the keys. English shows "Manual continuous positioning" for
        // DurIdo, and a translation that merely repeats the code fails.
        for (const char* code : {"CopCmd", "DurIdo", "Schedule", "SipCmd", "SipMan"})
            EXPECT_NE(translated(language, "gps_marker_browser", code), QString::fromLatin1(code))
                << language;
        // The key has no colon of its own, so each language has to add one in its translation.
        const QString type_row = translated(language, "gps_marker_browser", "Position type");
        // Either width is accepted because the loop mixes languages: English ends in a plain
        // colon, while Chinese uses the full-width one.
        EXPECT_TRUE(type_row.endsWith(':') || type_row.endsWith(QString::fromUtf8("："))) << language;
    }
}

} // namespace
