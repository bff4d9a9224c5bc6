// The English interface reads as English: texts whose source carries a spelling
// fault are corrected by the English translation, while the source stays the key
// every other language is translated from.
#include "test_paths.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QString translated(const char* language, const char* context, const char* source)
{
    QTranslator translator;
    EXPECT_TRUE(translator.load(td_test::dist_dir() + "/resource/language/default/" + language + ".qm"))
        << language;
    return translator.translate(context, source);
}

TEST(english_texts, spelling_faults_of_the_sources_read_right_in_english_and_stay_keys_elsewhere)
{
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
         "You haven't logged in, please log in."},
        {"class_status_device_login", "You must be loged in to view the status of the device.",
         "You must be logged in to view the status of the device."},
        {"class_geo_fencing_main", "Perview", "Preview"},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(translated("english", t.context, t.source), QString::fromUtf8(t.english)) << t.source;
        EXPECT_FALSE(translated("japanese", t.context, t.source).isEmpty())
            << t.source << ": the source is still the key of the Japanese text";
    }
}

} // namespace
