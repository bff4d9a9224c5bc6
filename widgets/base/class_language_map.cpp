#include "class_language_map.h"

#include "class_program_dir.h"
#include "class_xml_file.h"

#include <QDateTime>
#include <QDomElement>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <sys/stat.h>

namespace {
QString language_file()
{
    return class_program_dir::resolve(QStringLiteral("config/language.xml"));
}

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

QMutex cache_lock;
QString cached_path;
file_stamp cached_stamp;
bool cached_trusted = false;
language_snapshot cached;

language_snapshot current_languages()
{
    const QString path = language_file();
    QMutexLocker lock(&cache_lock);
    const file_stamp stamp = stamp_of(path);
    if (cached_trusted && path == cached_path && stamp == cached_stamp)
        return cached;
    const qint64 now_ns = QDateTime::currentMSecsSinceEpoch() * 1000000;
    cached = stamp.exists ? read_languages(path) : language_snapshot();
    cached_path = path;
    cached_stamp = stamp;
    cached_trusted = !stamp.exists || now_ns - stamp.mtime_ns > k_racy_window_ns;
    return cached;
}

void forget_languages()
{
    QMutexLocker lock(&cache_lock);
    cached_trusted = false;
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
    if (now.read && now.selected_id == id)
        return true;
    const bool ok = class_xml_file::set_root_attribute(language_file(), QStringLiteral("selected_id"),
                                                       QString::number(id));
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
