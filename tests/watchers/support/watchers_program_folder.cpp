/*
 * Sets up a temporary program folder and points a class_service_ini at it, with a clock that
 * stands still. Tests then read and write the state through the private profile class and look at
 * the debug log either raw or cut into its texts. What is new in the log is told by a count of the
 * texts already handed out.
 */
#include "watchers_program_folder.h"

#include "class_private_profile_file.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace watchers_test {

const QDateTime program_folder::fixed_time(QDate(2013, 3, 7), QTime(9, 5, 3));

program_folder::program_folder(const QByteArray& installation_ini)
{
    QDir().mkpath(state_dir());
    // Null means no Service.ini at all, while an empty but non-null array writes an empty one.
    if (!installation_ini.isNull())
        write_ini(installation_ini);
    operations.set_program_dir(path());
    operations.set_clock([] { return fixed_time; });
    operations.SetIniPath();
}

void program_folder::write_ini(const QByteArray& text)
{
    const QString target = path() + "/Service.ini";
    // In the same folder as the target, so the rename replaces it in one step and a reader sees
    // the old or the new text. std::rename replaces an existing file, which QFile::rename refuses
    // to do.
    const QString temp = path() + "/.Service.ini.new";
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(text);
    f.close();
    std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData());
}

QString program_folder::state(const QString& section, const QString& key) const
{
    return class_private_profile_file().get_string(state_dir() + "/Service.ini", section, key, QString());
}

void program_folder::set_state(const QString& section, const QString& key, const QString& value)
{
    class_private_profile_file().set_string(state_dir() + "/Service.ini", section, key, value);
}

QByteArray program_folder::log() const
{
    QFile f(state_dir() + "/Autonorvikmon.txt");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList program_folder::log_texts() const
{
    return watchers_test::log_texts(log());
}

QStringList program_folder::new_log_texts()
{
    const QStringList all = log_texts();
    // Counts on a log that only grows: after 3 texts seen and 5 in the log, the last 2 are
    // returned.
    const QStringList fresh = all.mid(seen);
    seen = all.size();
    return fresh;
}

QString program_folder::copy_program(const QString& name) const
{
    const QString target = path() + "/" + name;
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    QFile::copy(td_test::dist_dir() + "/" + name, target);
    return target;
}

QStringList log_texts(const QByteArray& log)
{
    // Multiline lets ^ match at every line start. A line without a stamp is no new entry and stays
    // part of the text before it.
    static const QRegularExpression stamp(
        QStringLiteral("^(UiStarter:)?\\d{4}-\\d\\d-\\d\\d  \\d\\d:\\d\\d:\\d\\d\\t "),
        QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(log);
    QStringList texts;
    QRegularExpressionMatchIterator it = stamp.globalMatch(text);
    int start = -1;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The text runs from the end of one stamp to the start of the next, less the closing line
        // end. With a 22 character stamp, "one" and a line end, the next stamp starts at 26, and
        // 26 - 22 - 1 gives 3 characters.
        if (start >= 0)
            texts << text.mid(start, m.capturedStart() - start - 1);
        start = m.capturedEnd();
    }
    if (start >= 0)
        texts << text.mid(start, text.size() - start - 1);
    return texts;
}

} // namespace watchers_test
