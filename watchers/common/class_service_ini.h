#pragma once

#include "class_private_profile.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

// The operations through which the watcher programs share Service.ini and
// append to the debug log Autonorvikmon.txt.
//
// Two files stand for the one Service.ini, so that a program running as root
// acts only on installation data that users cannot write:
// - <program folder>/Service.ini, the installation's: every key but the four
//   runtime keys below. It is read only while it and its folder are owned by
//   root or by this program's user and nobody else can write them (else it
//   reads as missing); the programs never write it.
// - <program folder>/state/Service.ini: the runtime keys CONFIG/CUR_DEV_PARA,
//   CONFIG/DEVICE_ACTION, SWITCH/UI_MAIN_RUN and SWITCH/DETECT_CDROM, which the
//   programs of every user write. An installation lets the users who run the
//   session programs write the state folder.
// The debug log lies in the state folder too.
//
// Values are returned per call, so several threads can use one object.
class class_service_ini
{
public:
    // profile: the private-profile calls to use (the Linux file calls when none).
    explicit class_service_ini(std::shared_ptr<class_private_profile> profile = nullptr);

    // Where the program's folder is taken from: its own executable's folder
    // unless a test names another.
    void set_program_dir(const QString& dir);
    // "UiStarter:" for the launcher; the other programs write no prefix.
    void set_log_prefix(const QString& prefix);
    // The local time of log lines (tests give a fixed one).
    void set_clock(std::function<QDateTime()> now);

    // Builds the paths of both files and of the log from the program's folder.
    // A second call changes nothing.
    void SetIniPath();
    int GetConfigItemInt(const QString& section, const QString& key, int default_value) const;
    // At most 1023 characters.
    QString GetConfigItemString(const QString& section, const QString& key,
                                const QString& default_value) const;
    // False when nothing was written (an installation key, or the write failed).
    bool SetConfigItemInt(const QString& section, const QString& key, int value);
    bool SetConfigItemString(const QString& section, const QString& key, const QString& value);
    // Appends one line while SWITCH/LOG_WRITE_ON is non-zero, read for every line.
    void WriteLog(const QString& text) const;

    QString program_dir() const;
    QString ini_path() const;
    QString state_ini_path() const;
    QString log_path() const;
    // Whether the installation's file can be read (see above).
    bool installation_trusted() const;

    static bool is_runtime_key(const QString& section, const QString& key);
    // The log line without its line end: prefix, "yyyy-MM-dd  hh:mm:ss", a tab, a blank, the text.
    static QByteArray log_line(const QString& prefix, const QDateTime& time, const QString& text);
    // The folder of the running executable.
    static QString own_program_dir();
    // A program of the installation: the folder and APP_NAME, which must be a
    // plain file name (one leading backslash, the Windows installation's form,
    // is dropped); empty when APP_NAME names anything else.
    static QString program_path(const QString& folder, const QString& app_name);

    static constexpr int text_limit = 1023;

private:
    QString file_for(const QString& section, const QString& key) const;

    std::shared_ptr<class_private_profile> profile;
    mutable std::mutex mutex;
    QString program_folder;
    QString installation_file;
    QString state_file;
    QString log_file;
    QString log_prefix;
    std::function<QDateTime()> clock;
    mutable bool warned = false;
};

// This system is never Windows 2000.
bool IsWin2000();
