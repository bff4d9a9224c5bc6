#pragma once

#include "class_program_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program folder of the test's own, so that the units read and write
// config/ and resource/ files that the test made.
class program_fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("config"));
        class_program_dir::set_path(dir.path());
    }
    void TearDown() override { class_program_dir::set_path(QString()); }

    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }

    void write(const QString& relative, const QByteArray& content)
    {
        QDir(dir.path()).mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    QByteArray read(const QString& relative) const
    {
        QFile f(path(relative));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    QTemporaryDir dir;
};
