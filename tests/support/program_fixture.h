#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace td_test {

// A program folder of the test's own for the data: config/ and resource/ as
// class_program_dir finds them (TD_PROGRAM_DIR). Code is never taken from it:
// panel libraries come from ui_plugins/ beside the test program (a test built
// with td_add_gtest(... OWN_FOLDER)), where install_panel() puts them.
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

    // <data folder>/relative.
    QString path(const QString& relative) const;
    // Beside the test program, where code is loaded from.
    static QString code_path(const QString& relative);

    void write(const QString& relative, const QByteArray& bytes);
    QByteArray read(const QString& relative) const;

    // config/app_config.xml: sets key (replaced where it stands, else added),
    // reads a key, and the whole text.
    void set_config(const QString& key, const QString& value);
    QString config(const QString& key) const;
    QString config_text() const;

    // Links folder/lib<library>.so (library defaults to panel) into
    // ui_plugins/ beside the test program as lib<panel>.so; the links go at
    // the end of the test.
    void install_panel(const QString& panel, const QString& folder, const QString& library = QString());

    static void copy_tree(const QString& from, const QString& to);

    QTemporaryDir dir;

private:
    static void remove_installed_panels();
    content what;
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
