// The private-profile calls on files: what a value reads as, how a write
// changes the file (and nothing else of it), refused writes, and several
// processes writing one file at once.
#include "class_private_profile_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Checks class_private_profile_file on real files in a temporary folder. Most tests are tables: a
// row gives the file's text and a call, and the loop compares the value read or the bytes left
// behind. read_all, write_all and inode look at the file without going through the class, so that
// a fault in its reading cannot hide one in its writing. The last two tests bring in rivals: a
// lock held by the test itself, then three ini_writer processes with a reader thread beside them.
QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates, so a shorter text leaves no tail of the row before. The ASSERT leaves only this
// helper, not the calling test.
void write_all(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Tells a file rewritten in place, which keeps its number, from one replaced by a rename, which
// gets another. Returns 0 when the path cannot be read.
ino_t inode(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

class profile_test : public ::testing::Test
{
protected:
    // Has to stay above file, whose initialiser uses its path. Each test gets a fixture of its
    // own, and with it an empty folder.
    QTemporaryDir dir;
    QString file = dir.path() + "/Service.ini";
    class_private_profile_file profile;
};

} // namespace

TEST_F(profile_test, values_read_as_the_profile_calls_read_them)
{
    struct row
    {
        const char* what;
        QByteArray text;
        const char* section;
        const char* key;
        // The default "-" tells a missing key from one with an empty value, which reads as "".
        QString string; // read with default "-"
        int number;     // read with default 0
    };
    const QString text_1100(1100, 'a');
    const row rows[] = {
        {"plain", "[CONFIG]\nAPP_NAME=\\trail_desk\n", "CONFIG", "APP_NAME", "\\trail_desk", 0},
        {"no letter case in names", "[config]\napp_name=x\n", "CONFIG", "APP_NAME", "x", 0},
        {"blanks around names and values", "  [ CONFIG ]  \n\t KEY  =  a value \t\n", "CONFIG", "KEY",
         "a value", 0},
        {"double quotes go", "[S]\nK=\" a \"\n", "S", "K", " a ", 0},
        {"single quotes go", "[S]\nK='x'\n", "S", "K", "x", 0},
        {"a lone quote stays", "[S]\nK=\"x\n", "S", "K", "\"x", 0},
        {"an empty value", "[S]\nK=\n", "S", "K", "", 0},
        {"the first section and key win", "[S]\nK=1\nK=2\n[S]\nK=3\n", "S", "K", "1", 1},
        {"a key of another section", "[A]\nK=1\n[B]\nL=2\n", "B", "K", "-", 0},
        {"a key above every section", "K=1\n[S]\n", "S", "K", "-", 0},
        {"a comment line is no key", "[S]\n;K=1\n", "S", "K", "-", 0},
        {"a line without '=' is no key", "[S]\nK\n", "S", "K", "-", 0},
        {"CR LF line ends", "[S]\r\nK=v\r\n", "S", "K", "v", 0},
        {"a byte order mark", "\xEF\xBB\xBF[S]\nK=v\n", "S", "K", "v", 0},
        {"a section without its bracket", "[S\nK=v\n", "S", "K", "v", 0},
        {"UTF-8 text", "[S]\nK=\xE6\x97\xA5\xE6\x9C\xAC\n", "S", "K",
         QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"), 0},
        {"2 counts as set", "[SWITCH]\nUI_MAIN_RUN=2\n", "SWITCH", "UI_MAIN_RUN", "2", 2},
        {"leading digits", "[S]\nK=12abc\n", "S", "K", "12abc", 12},
        {"no digit first", "[S]\nK=abc1\n", "S", "K", "abc1", 0},
        {"no sign", "[S]\nK=-1\n", "S", "K", "-1", 0},
        {"a quoted number", "[S]\nK=\"5\"\n", "S", "K", "5", 5},
        {"a number past int stays set", "[S]\nK=99999999999\n", "S", "K", "99999999999", INT_MAX},
        {"a long text whole (the 1023 limit is the Service.ini operations')",
         "[S]\nK=" + text_1100.toUtf8() + "\n", "S", "K", text_1100, 0},
    };
    for (const row& r : rows) {
        write_all(file, r.text);
        // One profile object reads every row from the same path, so a value remembered from the
        // row before would show as a mismatch.
        EXPECT_EQ(profile.get_string(file, r.section, r.key, "-"), r.string) << r.what;
        // Digits count from the start of the value up to the first other character: 12abc gives
        // 12, while abc1 and -1 give 0. A number too big for int stops at INT_MAX and so is still
        // not zero.
        EXPECT_EQ(profile.get_int(file, r.section, r.key, 0), r.number) << r.what;
    }
    QFile::remove(file);
    EXPECT_EQ(profile.get_string(file, "S", "K", "-"), "-") << "no file";
    // The default is 7 here because 0 could not be told from the number of an unreadable value.
    EXPECT_EQ(profile.get_int(file, "S", "K", 7), 7) << "no file";
}

TEST_F(profile_test, a_write_changes_its_value_and_nothing_else)
{
    struct row
    {
        const char* what;
        QByteArray before; // null: no file
        const char* section;
        const char* key;
        const char* value;
        QByteArray after;
    };
    // New lines take the line end the file already uses, and a new file gets a plain '\n'. An
    // added key goes after the last filled line of its section, before the blank one:
    // "[S]\nA=1\n\n[T]" becomes "[S]\nA=1\nK=v\n\n[T]".
    const row rows[] = {
        {"a new file", QByteArray(), "S", "K", "v", "[S]\nK=v\n"},
        {"in place, comments and other keys kept", "; setup\n[S]\nA=1\n  K = old  \nB=2\n", "s", "k", "new",
         "; setup\n[S]\nA=1\n  K = new  \nB=2\n"},
        {"an empty value replaced", "[S]\nK=\nB=2\n", "S", "K", "1", "[S]\nK=1\nB=2\n"},
        {"a key added at the end of its section", "[S]\nA=1\n\n[T]\nB=2\n", "S", "K", "v",
         "[S]\nA=1\nK=v\n\n[T]\nB=2\n"},
        {"a key added to a last line without line end", "[S]\nA=1", "S", "K", "v", "[S]\nA=1\nK=v\n"},
        {"a section added at the end", "[S]\nA=1", "T", "K", "v", "[S]\nA=1\n[T]\nK=v\n"},
        {"a last line ending in a lone carriage return", "[S]\nA=1\r", "S", "K", "v", "[S]\nA=1\r\nK=v\n"},
        {"CR LF kept for new lines", "[S]\r\nA=1\r\n", "S", "K", "v", "[S]\r\nA=1\r\nK=v\r\n"},
        // The lone '\r' is completed to CR LF, never made part of A's value.
        {"a lone carriage return last in a CR LF file", "[S]\r\nA=1\r", "S", "K", "v",
         "[S]\r\nA=1\r\nK=v\r\n"},
        {"a section added after a lone carriage return in a CR LF file", "[S]\r\nA=1\r", "T", "K", "v",
         "[S]\r\nA=1\r\n[T]\r\nK=v\r\n"},
        {"the first of two sections", "[S]\nA=1\n[S]\nK=2\n", "S", "K", "v", "[S]\nA=1\nK=v\n[S]\nK=2\n"},
        {"a byte order mark kept", "\xEF\xBB\xBF[S]\nK=1\n", "S", "K", "0", "\xEF\xBB\xBF[S]\nK=0\n"},
    };
    for (const row& r : rows) {
        // Without this the row that expects no file would find one left by an earlier run of the
        // loop.
        QFile::remove(file);
        if (!r.before.isNull())
            write_all(file, r.before);
        EXPECT_TRUE(profile.set_string(file, r.section, r.key, r.value)) << r.what;
        EXPECT_EQ(read_all(file), r.after) << r.what;
        // Read back under the names of the call: the second row writes s and k, and the value
        // lands in K of [S] with the file's own spelling kept.
        EXPECT_EQ(profile.get_string(file, r.section, r.key, "-"), r.value) << r.what;
        // Guards the rows whose last line has no line end: a key put straight after "A=1" would
        // turn A's value into "1K=v".
        if (r.before.contains("A=1"))
            EXPECT_EQ(profile.get_string(file, "S", "A", "-"), "1")
                << r.what << ": the other key reads as before";
    }
}

TEST_F(profile_test, writes_that_would_change_other_lines_are_refused)
{
    const QByteArray before = "[S]\nK=1\n";
    // Written once for the whole table, as a refused write must leave it as it was for the next
    // row.
    write_all(file, before);
    struct row
    {
        const char* what;
        QString section, key, value;
    };
    // Each of these would read back as something else. The first value would open a section
    // [SWITCH] and set a key there, "K=X" would read as key K with the value "X=1", and " K" would
    // lose its blank and match K.
    const row rows[] = {
        {"a line break in the value", "S", "K", "1\n[SWITCH]\nUI_MAIN_RUN=1"},
        {"a carriage return", "S", "K", "1\r"},
        {"'=' in the key", "S", "K=X", "1"},
        {"']' in the section", "S]", "K", "1"},
        {"a key that reads as a comment", "S", ";K", "1"},
        {"blanks around the key", "S", " K", "1"},
        {"no key", "S", "", "1"},
        {"no section", "", "K", "1"},
    };
    for (const row& r : rows) {
        EXPECT_FALSE(profile.set_string(file, r.section, r.key, r.value)) << r.what;
        EXPECT_EQ(read_all(file), before) << r.what;
    }
    // A missing folder is not created; the write just fails.
    EXPECT_FALSE(profile.set_string(dir.path() + "/no such folder/Service.ini", "S", "K", "1"));
}

TEST_F(profile_test, the_file_is_replaced_whole_keeping_its_mode_and_only_when_it_changes)
{
    write_all(file, "[S]\nK=1\n");
    // A new file commonly gets 0644 or 0600, so 0640 can only come from the file that was
    // replaced.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    const ino_t before = inode(file);
    EXPECT_TRUE(profile.set_string(file, "S", "K", "1"));
    EXPECT_EQ(inode(file), before) << "the same value is not written again";
    EXPECT_TRUE(profile.set_string(file, "S", "K", "2"));
    // The new file has to exist beside the old one until it takes its place, so the two cannot
    // share an inode number.
    EXPECT_NE(inode(file), before) << "a new file took the old one's place";
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    // The mask drops the file type, which st_mode holds as well, and keeps the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Hidden is needed for names with a leading dot. The lock file is expected to stay after a
    // write; only temporary files must be gone.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList({".Service.ini.lock", "Service.ini"})) << "no temporary file is left";
}

TEST_F(profile_test, a_file_too_large_to_be_ours_reads_as_missing_and_is_never_rewritten)
{
    QByteArray big = "[S]\nK=1\n";
    // The text before it is 8 bytes, so the file ends up 8 bytes over the limit. The filler is one
    // long comment line, which leaves the size as the only reason to turn the file down.
    big += QByteArray(int(class_private_profile_file::size_limit), ';');
    write_all(file, big);
    EXPECT_EQ(profile.get_string(file, "S", "K", "-"), "-");
    EXPECT_FALSE(profile.set_string(file, "S", "K", "2"));
    EXPECT_EQ(read_all(file).size(), big.size());
}

TEST_F(profile_test, a_writer_waits_for_the_lock_and_gives_up_when_it_stays_taken)
{
    write_all(file, "[S]\nK=1\n");
    // The lock is taken on a hidden file beside the profile, not on the profile, which each write
    // replaces with a new inode. No write has made it yet, hence O_CREAT.
    const int fd =
        ::open(QFile::encodeName(dir.path() + "/.Service.ini.lock").constData(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // flock belongs to the open file description, not to the process, so it also shuts out a
    // writer in this same process that opens the lock file for itself.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The lock held for a while, then freed: a writer given time enough for the
    // release thread on a loaded machine waits for it.
    std::thread release([fd] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::flock(fd, LOCK_UN);
    });
    class_private_profile_file patient(60000);
    EXPECT_TRUE(patient.set_string(file, "S", "K", "2")) << "written once the lock was free";
    // The thread uses fd, so it must be finished before the lock is taken again below.
    release.join();
    EXPECT_EQ(profile.get_string(file, "S", "K", "-"), "2");

    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(profile.set_string(file, "S", "K", "3"));
    const auto waited = std::chrono::steady_clock::now() - t0;
    // Only a lower bound, with 50 ms of slack: a loaded machine may take longer to give up, but
    // giving up early would mean the wait was cut short.
    EXPECT_GE(waited, std::chrono::milliseconds(class_private_profile_file::lock_wait_ms - 50));
    // The lock is still held at this point, so this also shows that reading gets through while a
    // writer is shut out.
    EXPECT_EQ(profile.get_string(file, "S", "K", "-"), "2");
    ::close(fd);
}

TEST_F(profile_test, three_processes_writing_at_once_lose_no_key_and_readers_never_see_half_a_file)
{
    write_all(file, "[CONFIG]\nDEFAULT_PARA=ROAMLET_SERIAL\n");
    std::atomic<bool> done{false};
    std::atomic<int> bad_reads{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        class_private_profile_file own;
        while (!done) {
            // No writer touches this key, so any other answer, the default "-" included, means the
            // reader met a file that was cut short or not there.
            if (own.get_string(file, "CONFIG", "DEFAULT_PARA", "-") != "ROAMLET_SERIAL")
                ++bad_reads;
            ++reads;
        }
    });
    const int count = 150;
    std::vector<std::unique_ptr<QProcess>> writers;
    // Each writer takes the lock again at once, so that a waiting one can miss
    // it for long stretches on a loaded machine: they wait far longer than the
    // programs' own writes, which come seldom, so that a lost key is a lost
    // update and never a wait given up.
    for (const char* prefix : {"A", "B", "C"}) {
        writers.push_back(std::make_unique<QProcess>());
        // The last argument is the wait for the lock in milliseconds, which ini_writer passes to
        // its profile object.
        writers.back()->start(INI_WRITER, {file, "SWITCH", prefix, QString::number(count), "60000"});
    }
    for (auto& w : writers) {
        ASSERT_TRUE(w->waitForFinished(60000));
        EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().constData();
    }
    // Set only once the writers have ended, so the reader keeps reading for as long as they write.
    done = true;
    reader.join();
    EXPECT_EQ(bad_reads, 0) << "of " << reads << " reads";
    int missing = 0;
    for (const char* prefix : {"A", "B", "C"}) {
        for (int i = 0; i < count; ++i) {
            // All 450 keys must be there. If two processes read the same old text and each put
            // back its own version, the later one would drop the other's key. The default -1
            // matches no i, so a missing key is always counted.
            if (profile.get_int(file, "SWITCH", QString("%1_%2").arg(prefix).arg(i), -1) != i)
                ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
}
