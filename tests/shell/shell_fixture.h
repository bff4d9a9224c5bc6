#pragma once

#include "class_program_dir.h"
#include "test_paths.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program folder of the test's own for the data: the shipped config/ and the
// built resource/ copied in. The code comes from beside the test program, as
// beside trail_desk: ui_plugins/ there holds the test panels the test chooses.
class shell_fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copy_tree(td_test::source_dir() + "/config", path("config"));
        // What these windows read: skins, pictures, translations, the font sheet.
        for (const char* part : {"skin", "pic", "language", "font"})
            copy_tree(td_test::dist_dir() + "/resource/" + part, path(QString("resource/") + part));
        class_program_dir::set_path(dir.path());
        qApp->setProperty("td_load_order", QVariant());
        QDir(code_path("ui_plugins")).removeRecursively();
    }
    void TearDown() override
    {
        QDir(code_path("ui_plugins")).removeRecursively();
        class_program_dir::set_path(QString());
        qApp->setStyleSheet(QString());
    }

    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }
    // Beside the test program, where code is loaded from.
    static QString code_path(const QString& relative)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative;
    }

    // Links the test panel library of that name (or another library under the
    // panel's file name) into ui_plugins/ beside the test program.
    void install_panel(const QString& panel, const QString& library = QString())
    {
        QDir().mkpath(code_path("ui_plugins"));
        const QString source =
            QString(TD_TEST_PLUGIN_DIR) + "/lib" + (library.isEmpty() ? panel : library) + ".so";
        ASSERT_TRUE(QFileInfo::exists(source)) << source.toStdString();
        ASSERT_TRUE(QFile::link(source, code_path("ui_plugins/lib" + panel + ".so")));
    }
    void install_all_panels()
    {
        for (const char* p : {"panel_logbook", "panel_fix_hub", "panel_device_hub", "panel_guide",
                              "panel_preferences", "panel_accounts", "panel_link"})
            install_panel(p);
    }

    void set_config(const QString& key, const QString& value)
    {
        QFile f(path("config/app_config.xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        const QString open = "<" + key + ">", close = "</" + key + ">";
        const int start = text.indexOf(open), end = text.indexOf(close);
        ASSERT_GE(start, 0);
        text.replace(start, end + close.size() - start, open + value + close);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QString config_text() const
    {
        QFile f(path("config/app_config.xml"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static void copy_tree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
    }

    QTemporaryDir dir;
};

// Debug output collected while an object of this type lives.
class debug_capture
{
public:
    debug_capture()
    {
        lines().clear();
        previous = qInstallMessageHandler(&debug_capture::handler);
    }
    ~debug_capture() { qInstallMessageHandler(previous); }
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }
    bool contains(const QString& part) const
    {
        for (const QString& l : lines())
            if (l.contains(part))
                return true;
        return false;
    }
    int count(const QString& part) const
    {
        int n = 0;
        for (const QString& l : lines())
            n += l.contains(part) ? 1 : 0;
        return n;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& msg) { lines() << msg; }
    QtMessageHandler previous = nullptr;
};
