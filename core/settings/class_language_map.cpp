#include "class_language_map.h"

#include "class_program_dir.h"
#include "class_user_dir.h"
#include "class_xml_file.h"

#include <QDateTime>
#include <QDomElement>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <sys/stat.h>

namespace {
const QString language_file = QStringLiteral("config/language.xml");

// What one reading of language.xml gave.
struct language_snapshot
{
    bool read = false; // the file was there and parsed
    QString series = QStringLiteral("default");
    int selected_id = -1;
    QString forbidden = QStringLiteral("false");
    QMap<int, skin_entry> languages;
};

// The identity of the file on disk; any write, replacement or removal changes it.
struct file_stamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 mtime_ns = 0;
    qint64 ctime_ns = 0;

    bool operator==(const file_stamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               mtime_ns == o.mtime_ns && ctime_ns == o.ctime_ns;
    }
};

file_stamp stamp_of(const QString& path)
{
    file_stamp s;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mtime_ns = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctime_ns = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

language_snapshot read_languages(const QString& path)
{
    language_snapshot snap;
    QDomDocument doc(QStringLiteral("doc"));
    if (!class_xml_file::load(path, doc))
        return snap;
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return snap;
    snap.read = true;
    snap.series = root.attribute(QStringLiteral("language_series"));
    snap.selected_id = root.attribute(QStringLiteral("selected_id")).toInt();
    snap.forbidden = root.attribute(QStringLiteral("forbidden"));
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement item = node.toElement();
        if (item.attribute(QStringLiteral("forbidden")).contains(QLatin1String("true"), Qt::CaseInsensitive))
            continue;
        skin_entry entry;
        entry.name = item.attribute(QStringLiteral("name"));
        entry.display_name = item.attribute(QStringLiteral("display_name"));
        snap.languages.insert(item.attribute(QStringLiteral("id")).toInt(), entry);
    }
    return snap;
}

// Every part of the program asks for the languages, most of them during
// start-up; the file is read again only when it changed. File times are
// coarse (a few milliseconds, whole seconds on some file systems), so a file
// written shortly before it was read may be written again under the same
// stamp: such a reading is not trusted and the file is read again next time.
constexpr qint64 k_racy_window_ns = qint64(2) * 1000000000;

// One reading per file: the shipped list and the user's copy are cached apart.
struct cache_entry
{
    file_stamp stamp;
    bool trusted = false;
    language_snapshot snapshot;
};

QMutex cache_lock;
QMap<QString, cache_entry> cache;

language_snapshot languages_in(const QString& path)
{
    QMutexLocker lock(&cache_lock);
    const file_stamp stamp = stamp_of(path);
    auto it = cache.find(path);
    if (it != cache.end() && it->trusted && it->stamp == stamp)
        return it->snapshot;
    const qint64 now_ns = QDateTime::currentMSecsSinceEpoch() * 1000000;
    cache_entry entry;
    entry.snapshot = stamp.exists ? read_languages(path) : language_snapshot();
    entry.stamp = stamp;
    entry.trusted = !stamp.exists || now_ns - stamp.mtime_ns > k_racy_window_ns;
    cache.insert(path, entry);
    return entry.snapshot;
}

// The languages are the installation's (the shipped file); the choice is the
// user's (the user's copy, while there is one).
language_snapshot current_languages()
{
    const QString shipped = class_user_dir::shipped_path(language_file);
    const QString chosen = class_user_dir::read_path(language_file);
    language_snapshot snap = languages_in(shipped);
    // Without the shipped file there are no languages to choose from.
    // A copy of the user's that cannot be read counts as none.
    if (snap.read && chosen != shipped) {
        const language_snapshot user = languages_in(chosen);
        if (user.read)
            snap.selected_id = user.selected_id;
    }
    return snap;
}

void forget_languages()
{
    QMutexLocker lock(&cache_lock);
    for (cache_entry& e : cache)
        e.trusted = false;
}
} // namespace

class_language_map::class_language_map(QObject* parent) : QObject(parent)
{
    load_languages();
}

void class_language_map::load_languages()
{
    const language_snapshot snap = current_languages();
    language_series = snap.series;
    selected_id = snap.selected_id;
    forbidden = snap.forbidden;
    language_map = snap.languages;
}

int class_language_map::get_selected_id() const
{
    return selected_id;
}

bool class_language_map::is_forbidden() const
{
    return forbidden == QLatin1String("true");
}

bool class_language_map::set_selected_id(int id)
{
    // The program selects the stored language again at every start: a file
    // that says so already is left alone.
    const language_snapshot now = current_languages();
    if (!languages_in(class_user_dir::shipped_path(language_file)).read)
        return false;
    if (now.read && now.selected_id == id)
        return true;
    const bool ok = class_xml_file::set_root_attribute(class_user_dir::user_file(language_file),
                                                       QStringLiteral("selected_id"), QString::number(id));
    forget_languages();
    return ok;
}

QString class_language_map::get_qm_path()
{
    return get_qm_path(selected_id);
}

QString class_language_map::get_qm_path(int id)
{
    auto it = language_map.find(id);
    if (it == language_map.end())
        it = language_map.insert(id, skin_entry());
    return class_program_dir::path() + QStringLiteral("/resource/language/") + language_series +
           QLatin1Char('/') + it->name + QStringLiteral(".qm");
}
