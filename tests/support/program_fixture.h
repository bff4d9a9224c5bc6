#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace td_test {

// For a test with a program folder of its own outside program_fixture: the
// program's data (class_program_dir) is taken from folder and the per-user
// folders ($XDG_CONFIG_HOME, $XDG_DATA_HOME) are folder/user/, as long as the
// scope lives. Each test thus starts as a new user: copies the program made of
// settings files in an earlier test are not met again.
class program_folder_scope
{
public:
    explicit program_folder_scope(const QString& folder);
    ~program_folder_scope();
    program_folder_scope(const program_folder_scope&) = delete;
    program_folder_scope& operator=(const program_folder_scope&) = delete;

private:
    QByteArray saved_config_home;
    QByteArray saved_data_home;
};

// A program folder of the test's own for the data: config/ and resource/ as
// class_program_dir finds them (TD_PROGRAM_DIR), and per-user folders of its
// own ($XDG_CONFIG_HOME, $XDG_DATA_HOME), where the user's copies of the
// settings files are made and written. Code is never taken from it: panel
// libraries come from ui_plugins/ beside the test program (a test built with
// td_add_gtest(... OWN_FOLDER)), where install_panel() puts them.
class program_fixture : public ::testing::Test
{
protected:
    enum class content
    {
        shipped,    // the source's config/ and the built resource/
        empty,      // an empty config/ only
        own_panels, // shipped, and the resource/ of panels a test builds beside its program
    };
    explicit program_fixture(content what = content::shipped) : what(what) {}

    void SetUp() override;
    void TearDown() override;

    // <data folder>/relative: the program folder's (shipped) file.
    QString path(const QString& relative) const;
    // The user's copy of a shipped file ("config/app_config.xml" ->
    // <XDG_CONFIG_HOME>/trail_desk/app_config.xml), whether or not it exists.
    static QString user_path(const QString& shipped);
    // Beside the test program, where code is loaded from.
    static QString code_path(const QString& relative);

    // Writes a shipped file. For a file the program keeps per user it also
    // drops the user's copy, so that the program reads what was written, as
    // a new user would.
    void write(const QString& relative, const QByteArray& bytes);
    // Reads a file of the program folder; for a file the program keeps per
    // user, the user's copy while there is one (what the program wrote).
    QByteArray read(const QString& relative) const;
    // Removes a shipped file and the user's copy of it: as if the
    // installation had none.
    void remove(const QString& relative);

    // app_config.xml as the program reads it (the user's copy): sets key
    // (replaced where it stands, else added), reads a key, and the whole text.
    void set_config(const QString& key, const QString& value);
    QString config(const QString& key) const;
    QString config_text() const;

    // Links folder/lib<library>.so (library defaults to panel) into
    // ui_plugins/ beside the test program as lib<panel>.so, and the shared
    // libraries of folder's program folder (folder/../lib*.so) beside the
    // test program; the panels' links go at the end of the test.
    void install_panel(const QString& panel, const QString& folder, const QString& library = QString());

    static void copy_tree(const QString& from, const QString& to);

    QTemporaryDir dir;

private:
    static void remove_installed_panels();
    content what;
    std::unique_ptr<program_folder_scope> scope;
};

// The same with an empty config/ only, for tests that write the files they read.
class empty_program_fixture : public program_fixture
{
protected:
    empty_program_fixture() : program_fixture(content::empty) {}
};

// The same for a test whose panels td_add_panel built beside its program
// (TD_PANEL_DIST_DIR): their skins are in the data too.
class own_panels_program_fixture : public program_fixture
{
protected:
    own_panels_program_fixture() : program_fixture(content::own_panels) {}
};

} // namespace td_test
