// The device's file system (subsystem 0x13): open, close, read, write, unlink,
// opendir, readdir, closedir, stat and statfs of the EFS2 file-system protocol,
// and the device's own folder listing (0x65). Paths arrive in UTF-8, as the q31
// family sends them. The tree is seeded from the fixture's files/ folder and the
// folder descriptions in folders.txt beside it.
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"
#include "emulator_bytes.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

constexpr quint8 subsystem_file = 0x13;
constexpr quint8 reject_bad_length = 0x15;
// The most data one request moves. read_file cuts a larger wish down to it, while write_file
// refuses a larger packet.
constexpr int packet_data = 10240;
constexpr int path_field = 256;
// Only the 0x65 listing uses this narrower path field; the others have 256 bytes.
constexpr int listing_path_field = 128;

// Error numbers the device answers with.
constexpr qint32 e_noent = 2, e_badf = 9, e_exist = 17, e_notdir = 20, e_isdir = 21, e_inval = 22,
                 e_mfile = 24, e_nospc = 28, e_skip = 42, e_cannot_open = 0x40000005;

// Open flags of the protocol.
constexpr quint32 o_accmode = 0x3, o_wronly = 0x1, o_rdwr = 0x2, o_creat = 0x40, o_excl = 0x80,
                  o_trunc = 0x200;
// Octal, as in POSIX: a regular file with rw-r--r-- and a directory with rwxr-xr-x.
constexpr qint32 mode_file = 0100644, mode_folder = 040755;

// Low byte first, so 0x1234 becomes 34 12.
QByteArray le16(quint16 v)
{
    return QByteArray().append(char(v & 0xFF)).append(char(v >> 8));
}

QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// The text of a zero-filled field.
QByteArray field_text(const QByteArray& p, int offset, int size)
{
    // A field filled to its last byte has no zero in it and is then taken whole.
    QByteArray f = p.mid(offset, size);
    const int zero = f.indexOf('\0');
    return zero >= 0 ? f.left(zero) : f;
}

// Cuts as well as fills: text of the full size or longer leaves no closing zero, so a field that
// needs one must be given shorter text.
QByteArray zero_filled(QByteArray b, int size)
{
    b = b.left(size);
    return b + QByteArray(size - b.size(), '\0');
}

QByteArray utf16_field(const QString& text, int size)
{
    QByteArray b;
    for (QChar c : text) {
        // Two bytes stay free for a closing zero: a field of 130 bytes holds at most 64 units.
        if (b.size() + 2 > size - 2)
            break;
        b += le16(c.unicode());
    }
    return zero_filled(b, size);
}

// A device path: UTF-8, without leading or trailing "/"; a part "." or ".." is
// refused, as the device knows no way out of its roots.
bool device_path(const QByteArray& raw, QByteArray& path)
{
    // path is written even when the result is false, so callers use it only after a true.
    path = emulator_files_state::normal(raw);
    if (path.isEmpty())
        return false;
    for (const QByteArray& part : path.split('/')) {
        // An empty part is what split gives for a double slash.
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    }
    return true;
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole path: "fm/a.txt" gives "a.txt"
// and "fm" stays "fm".
QByteArray last_part(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// A root has no parent and gives an empty path.
QByteArray parent_of(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash);
}

// The direct children of a folder, in name order.
QList<QByteArray> children(const emulator_files_state& fs, const QByteArray& folder, bool folders_only)
{
    QList<QByteArray> out;
    const QByteArray prefix = folder + '/';
    // The keys are sorted, so everything below the folder lies in one run that starts at the lower
    // bound of "folder/". The loop ends at the first key outside it and does not walk the whole
    // tree.
    for (auto it = fs.nodes.lowerBound(prefix); it != fs.nodes.constEnd() && it.key().startsWith(prefix);
         ++it) {
        // Another slash after the prefix marks a deeper level: for "fm/a", the key "fm/a/b" is
        // kept and "fm/a/b/c" is passed over.
        if (it.key().indexOf('/', prefix.size()) >= 0)
            continue;
        if (!folders_only || it.value().folder)
            out.append(it.key());
    }
    return out;
}

// Picks the volume by the first part of the path. The pointer leads into fs itself, and is null
// for any root but fm and mmc1, which callers use as their test for a path outside the device.
emulator_files_state::volume* volume_of(emulator_files_state& fs, const QByteArray& path)
{
    const QByteArray root = path.left(path.indexOf('/') < 0 ? path.size() : path.indexOf('/'));
    if (root == "fm")
        return &fs.fm;
    if (root == "mmc1")
        return &fs.mmc1;
    return nullptr;
}

qint64 used_blocks(const emulator_files_state& fs, const QByteArray& root, qint32 block_size)
{
    qint64 blocks = 0;
    const QByteArray prefix = root + '/';
    for (auto it = fs.nodes.constBegin(); it != fs.nodes.constEnd(); ++it) {
        // Each file is rounded up to whole blocks: with 2048-byte blocks, 1 byte takes one block,
        // 2049 bytes take two and an empty file none. Folders take no space.
        if (!it.value().folder && it.key().startsWith(prefix))
            blocks += (it.value().data.size() + block_size - 1) / block_size;
    }
    return blocks;
}

// On a mismatch the rejection, 0x15 and the request as received, has already been sent, so the
// handler must return at once. A match means the fixed offsets read afterwards lie inside the
// request.
bool length_is(class_emulator_context& ctx, int expected)
{
    if (ctx.request.size() == expected)
        return true;
    ctx.reply(QByteArray(1, char(reject_bad_length)) + ctx.request);
    return false;
}

// The replies carry times in 32 bits, hence the narrowing.
qint32 now_seconds()
{
    return static_cast<qint32>(QDateTime::currentSecsSinceEpoch());
}

// --- the fixture ---

// folders.txt: "path | display name | kind | file types | attributes | skip", one a line.
bool load_folders(emulator_files_state& fs, const QString& file, QString& error)
{
    QFile f(file);
    // The file is optional; without it folders keep their own names.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(file);
        return false;
    }
    int line_no = 0;
    while (!f.atEnd()) {
        ++line_no;
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('|'));
        QByteArray path;
        bool ok_kind = true, ok_attr = true;
        // An empty or missing cell takes the default, 1 for the kind and 0x10 for the attributes.
        // The attributes are read with base 0, so both "16" and "0x10" will do.
        const uint kind = cells.value(2).trimmed().isEmpty() ? 1 : cells.value(2).trimmed().toUInt(&ok_kind);
        const uint attributes =
            cells.value(4).trimmed().isEmpty() ? 0x10 : cells.value(4).trimmed().toUInt(&ok_attr, 0);
        // The cell count comes first, as the path test reads cells[0] and the code below cells[1].
        // The remaining cells are fetched with value() and may be left out.
        if (cells.size() < 2 || !device_path(cells[0].trimmed().toUtf8(), path) || !ok_kind ||
            kind > 0xFFFF || !ok_attr || attributes > 0xFFFF) {
            error = QStringLiteral("%1:%2: path | display name | kind | file types | attributes | skip")
                        .arg(file)
                        .arg(line_no);
            return false;
        }
        // The line may also name a folder that the files/ tree does not hold; it then comes into
        // being here.
        fs.put_folder(path);
        emulator_file_node& n = fs.nodes[path];
        n.display_name = cells[1].trimmed();
        n.kind = static_cast<quint16>(kind);
        n.file_types = cells.value(3).trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        n.attributes = static_cast<quint16>(attributes);
        n.listing_skips = cells.value(5).trimmed() == QLatin1String("skip");
    }
    return true;
}

bool load(class_emulator_state& state, QSettings& ini, const QString& folder, QString& error)
{
    emulator_files_state& fs = state.files;
    // Starts from a fresh state, so nothing of an earlier load stays behind, and the defaults
    // passed to the settings below are those of the new state.
    fs = emulator_files_state();
    ini.beginGroup(QStringLiteral("files"));
    bool ok[5] = {true, true, true, true, true};
    fs.fm.block_size = ini.value(QStringLiteral("fm_block_size"), fs.fm.block_size).toInt(&ok[0]);
    fs.fm.total_blocks = ini.value(QStringLiteral("fm_total_blocks"), fs.fm.total_blocks).toInt(&ok[1]);
    fs.mmc1.block_size = ini.value(QStringLiteral("mmc1_block_size"), fs.mmc1.block_size).toInt(&ok[2]);
    fs.mmc1.total_blocks = ini.value(QStringLiteral("mmc1_total_blocks"), fs.mmc1.total_blocks).toInt(&ok[3]);
    const QDateTime time =
        ini.value(QStringLiteral("file_time"), QStringLiteral("2013-05-29T12:00:00Z")).toDateTime();
    ini.endGroup();
    // The block sizes are divisors in used_blocks and write_file, so zero must not get past this
    // point.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || fs.fm.block_size <= 0 || fs.fm.total_blocks <= 0 ||
        fs.mmc1.block_size <= 0 || fs.mmc1.total_blocks <= 0 || !time.isValid()) {
        error = QStringLiteral("[files]: block sizes and counts must be positive numbers, file_time a date");
        return false;
    }
    const qint32 t = static_cast<qint32>(time.toSecsSinceEpoch());
    // Both roots are made before the walk, so they exist even when the fixture has no files/
    // folder, and open_file can rely on finding them as folders.
    fs.put_folder("fm", t);
    fs.put_folder("mmc1", t);

    // Absolute, so that each file's place below it can be taken from its path
    // also when the fixture folder was named relative to the current one.
    const QDir files(QFileInfo(QDir(folder).filePath(QStringLiteral("files"))).absoluteFilePath());
    if (files.exists()) {
        QDirIterator it(files.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = files.relativeFilePath(file);
            // Beside the two roots only the folder's own dot files (.gitattributes).
            if (!relative.contains(QLatin1Char('/')) && relative.startsWith(QLatin1Char('.')))
                continue;
            QByteArray path;
            // A file or folder beside the two roots belongs to no volume and stops the load,
            // except for the dot files passed over above.
            if (!device_path(relative.toUtf8(), path) || !volume_of(fs, path)) {
                error = QStringLiteral("%1 lies outside fm and mmc1").arg(file);
                return false;
            }
            // Folders are entered in their own right and not just through their files, so an empty
            // one shows up as well.
            if (it.fileInfo().isDir()) {
                fs.put_folder(path, t);
                continue;
            }
            // Git keeps no empty folders; a placeholder stands in for them.
            if (it.fileName() == QLatin1String(".keep")) {
                // The parent is entered as a folder and the placeholder itself is left out, so a
                // client never sees it.
                fs.put_folder(parent_of(path), t);
                continue;
            }
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly)) {
                error = QStringLiteral("cannot read %1").arg(file);
                return false;
            }
            fs.put_file(path, f.readAll(), t);
        }
    }
    // The descriptions come last, when the tree they describe is in place. A bad line there fails
    // the whole load.
    return load_folders(fs, QDir(folder).filePath(QStringLiteral("folders.txt")), error);
}

// --- the commands ---

qint32 take_handle(emulator_files_state& fs)
{
    // Files and folders draw from one range of numbers, so a handle is never in both tables.
    // Numbers in use are passed over, and the search starts again at 3 after 0x7FFF. Callers check
    // handles_full first.
    while (fs.open_files.contains(fs.next_handle) || fs.open_dirs.contains(fs.next_handle))
        fs.next_handle = fs.next_handle >= 0x7FFF ? 3 : fs.next_handle + 1;
    return fs.next_handle++;
}

// Open files and open folders count together towards the one limit.
bool handles_full(const emulator_files_state& fs)
{
    return fs.open_files.size() + fs.open_dirs.size() >= emulator_files_state::max_handles;
}

void open_file(class_emulator_context& ctx)
{
    // 12 bytes before the path and 256 for it. The checks that follow are ordered so that every
    // refusal comes before a file is created or emptied.
    if (!length_is(ctx, 268))
        return;
    emulator_files_state& fs = ctx.state.files;
    const quint32 oflag = emulator_bytes::u32(ctx.request, 4);
    auto answer = [&](qint32 fd, qint32 error) { ctx.reply_with(le32(fd) + le32(error)); };
    QByteArray path;
    // Each well-formed request uses up one refusal, before its path is even looked at.
    if (fs.refuse_open > 0) {
        --fs.refuse_open;
        return answer(-1, e_cannot_open);
    }
    if (!device_path(field_text(ctx.request, 12, path_field), path) || !volume_of(fs, path))
        return answer(-1, e_noent);
    if (handles_full(fs))
        return answer(-1, e_mfile);
    const quint32 access = oflag & o_accmode;
    // Access 0 reads, 1 writes and 2 does both.
    const bool write = access == o_wronly || access == o_rdwr;
    // The fault hits only opens without write access to this one path. A positive count runs down
    // to 0 and ends; a negative one is never lowered and lasts until it is cleared.
    if (!write && fs.refuse_read_count != 0 && path == fs.refuse_read_path) {
        if (fs.refuse_read_count > 0)
            --fs.refuse_read_count;
        return answer(-1, e_cannot_open);
    }
    auto it = fs.nodes.find(path);
    if (it == fs.nodes.end()) {
        // Without the create flag a missing file is an error, whatever its folder. With it, the
        // parent must exist and be a folder, as no folders are made on the way.
        const emulator_file_node* parent = fs.find(parent_of(path));
        if (!(oflag & o_creat))
            return answer(-1, e_noent);
        if (!parent)
            return answer(-1, e_noent);
        if (!parent->folder)
            return answer(-1, e_notdir);
        fs.put_file(path, QByteArray(), now_seconds());
        // The iterator still stands at the end of the map, so the new file has to be looked up
        // again.
        it = fs.nodes.find(path);
    } else {
        if (it->folder)
            return answer(-1, e_isdir);
        // The exclusive flag counts only together with create; alone it does not stop an existing
        // file from opening.
        if ((oflag & o_creat) && (oflag & o_excl))
            return answer(-1, e_exist);
        // Truncating needs write access, so a read-only open with the flag leaves the data alone.
        if (write && (oflag & o_trunc)) {
            it->data.clear();
            it->mtime = now_seconds();
        }
    }
    // Taken last, so a failed open uses up no handle number.
    const qint32 fd = take_handle(fs);
    fs.open_files.insert(fd, {path, access != o_wronly, write});
    answer(fd, 0);
}

void close_file(class_emulator_context& ctx)
{
    if (!length_is(ctx, 8))
        return;
    // remove() tells how many entries went: 0 means the handle was unknown or already closed, and
    // that is answered with e_badf.
    const bool known =
        ctx.state.files.open_files.remove(static_cast<qint32>(emulator_bytes::u32(ctx.request, 4))) > 0;
    ctx.reply_with(le32(known ? 0 : e_badf));
}

void read_file(class_emulator_context& ctx)
{
    if (!length_is(ctx, 16))
        return;
    emulator_files_state& fs = ctx.state.files;
    const qint32 fd = static_cast<qint32>(emulator_bytes::u32(ctx.request, 4));
    const quint32 nbyte = emulator_bytes::u32(ctx.request, 8);
    const quint32 offset = emulator_bytes::u32(ctx.request, 12);
    // Counts each request of the right length, including those answered with an error.
    ++fs.reads;
    auto answer = [&](qint32 bytes, qint32 error, const QByteArray& data) {
        ctx.reply_with(le32(fd) + le32(offset) + le32(bytes) + le32(error) + data);
    };
    const auto open = fs.open_files.constFind(fd);
    if (open == fs.open_files.constEnd() || !open->readable)
        return answer(-1, e_badf, QByteArray());
    // The handle keeps the path and not the data, so a file removed while open is answered with
    // e_noent, and changes made meanwhile are seen.
    const emulator_file_node* n = fs.find(open->path);
    if (!n)
        return answer(-1, e_noent, QByteArray());
    // Reading at or past the end is no error: it gives 0 bytes with error 0. A 25000-byte file
    // read in full packets gives 10240, 10240 and, at offset 20480, the last 4520.
    const QByteArray data =
        offset >= static_cast<quint32>(n->data.size())
            ? QByteArray()
            : n->data.mid(static_cast<int>(offset), static_cast<int>(qMin<quint32>(nbyte, packet_data)));
    int claimed = data.size();
    // The byte count in the reply is made 512 larger than the data that follows, once for each
    // count left.
    if (fs.overclaim_read > 0) {
        --fs.overclaim_read;
        claimed += 512;
    }
    answer(claimed, 0, data);
}

void write_file(class_emulator_context& ctx)
{
    emulator_files_state& fs = ctx.state.files;
    const QByteArray& r = ctx.request;
    // 12 bytes of fields and 1 to 10240 bytes of data, so a write without data is rejected as a
    // bad length.
    if (r.size() < 13 || r.size() > 12 + packet_data) {
        ctx.reply(QByteArray(1, char(reject_bad_length)) + r);
        return;
    }
    const qint32 fd = static_cast<qint32>(emulator_bytes::u32(r, 4));
    const quint32 offset = emulator_bytes::u32(r, 8);
    const QByteArray data = r.mid(12);
    ++fs.writes;
    auto answer = [&](qint32 written, qint32 error) {
        ctx.reply_with(le32(fd) + le32(offset) + le32(written) + le32(error));
    };
    const auto open = fs.open_files.constFind(fd);
    if (open == fs.open_files.constEnd() || !open->writable)
        return answer(-1, e_badf);
    auto it = fs.nodes.find(open->path);
    if (it == fs.nodes.end())
        return answer(-1, e_noent);
    emulator_files_state::volume* v = volume_of(fs, open->path);
    // Computed in 64 bits, so that a large offset plus the data cannot wrap and slip under the
    // 0x7FFFFFFF limit below.
    const qint64 end = static_cast<qint64>(offset) + data.size();
    // Blocks the write adds, both sizes rounded up. With 2048-byte blocks, a 3000-byte file (2
    // blocks) written up to 5000 (3 blocks) grows by 1. A write that stays inside the file gives 0
    // or less and needs no free space.
    const qint64 grow_blocks =
        (end + v->block_size - 1) / v->block_size - (it->data.size() + v->block_size - 1) / v->block_size;
    // open_file refuses the roots because they are folders, so an open path has a slash and lies
    // on a known volume.
    const QByteArray root = open->path.left(open->path.indexOf('/'));
    if (end > 0x7FFFFFFF ||
        (grow_blocks > 0 && used_blocks(fs, root, v->block_size) + grow_blocks > v->total_blocks))
        return answer(-1, e_nospc);
    // The copy below writes from offset up to end, so the buffer must reach that far first. A
    // write inside the file leaves its size as it is.
    if (end > it->data.size())
        it->data.resize(static_cast<int>(end));
    std::copy(data.begin(), data.end(), it->data.begin() + offset);
    it->mtime = now_seconds();
    // A write is done in full or, after any of the refusals above, not at all.
    answer(data.size(), 0);
}

void unlink_file(class_emulator_context& ctx)
{
    if (!length_is(ctx, 260))
        return;
    emulator_files_state& fs = ctx.state.files;
    QByteArray path;
    qint32 error = 0;
    const emulator_file_node* n = nullptr;
    // n is looked up only once the path has proved valid, and is non-null in the branches that
    // follow.
    if (!device_path(field_text(ctx.request, 4, path_field), path) || !(n = fs.find(path)))
        error = e_noent;
    else if (n->folder)
        error = e_isdir;
    else
        fs.remove(path);
    ctx.reply_with(le32(error));
}

void open_folder(class_emulator_context& ctx)
{
    if (!length_is(ctx, 260))
        return;
    emulator_files_state& fs = ctx.state.files;
    QByteArray path;
    const emulator_file_node* n = nullptr;
    auto answer = [&](qint32 dirp, qint32 error) { ctx.reply_with(le32(dirp) + le32(error)); };
    if (!device_path(field_text(ctx.request, 4, path_field), path) || !(n = fs.find(path)))
        return answer(-1, e_noent);
    if (!n->folder)
        return answer(-1, e_notdir);
    if (handles_full(fs))
        return answer(-1, e_mfile);
    emulator_files_state::open_dir d;
    d.path = path;
    // These two come first, so they are entries 1 and 2, and the real children begin at 3.
    d.names << "."
            << "..";
    // The names are fixed at this moment. Files created later do not appear in this handle's
    // listing, and the numbering stays steady while the client walks through it.
    for (const QByteArray& child : children(fs, path, false))
        d.names << last_part(child);
    const qint32 dirp = take_handle(fs);
    fs.open_dirs.insert(dirp, d);
    answer(dirp, 0);
}

void read_folder(class_emulator_context& ctx)
{
    if (!length_is(ctx, 12))
        return;
    emulator_files_state& fs = ctx.state.files;
    const qint32 dirp = static_cast<qint32>(emulator_bytes::u32(ctx.request, 4));
    const qint32 seqno = static_cast<qint32>(emulator_bytes::u32(ctx.request, 8));
    auto answer = [&](qint32 error, qint32 type, qint32 mode, qint32 size, qint32 time,
                      const QByteArray& name) {
        // One time stands in all three time fields. The name is cut to 255 bytes and closed with a
        // zero but not padded, so the length of the reply varies.
        ctx.reply_with(le32(dirp) + le32(seqno) + le32(error) + le32(type) + le32(mode) + le32(size) +
                       le32(time) + le32(time) + le32(time) + name.left(path_field - 1) + '\0');
    };
    const auto d = fs.open_dirs.constFind(dirp);
    if (d == fs.open_dirs.constEnd())
        return answer(e_badf, 0, 0, 0, 0, QByteArray());
    // Entries are numbered from 1, which is why the name is taken at seqno - 1.
    if (seqno <= 0)
        return answer(e_inval, 0, 0, 0, 0, QByteArray());
    // Each number gets a new file name and the end is never reached, so only a limit of the
    // client's own can stop the walk. The handle must still be valid.
    if (fs.endless_listing)
        return answer(0, 0, mode_file, 100, now_seconds(), "endless_" + QByteArray::number(seqno) + ".log");
    // The end of the listing is no error: it shows as error 0 with an empty name.
    if (seqno > d->names.size())
        return answer(0, 0, 0, 0, 0, QByteArray());
    const QByteArray name = d->names[seqno - 1];
    if (name == "." || name == "..")
        return answer(0, 1, mode_folder, 0, 0, name);
    const emulator_file_node* n = fs.find(d->path + '/' + name);
    if (!n) // gone since the folder was opened: skipped, as a real listing would
        return answer(0, 1, mode_folder, 0, 0, ".");
    answer(0, n->folder ? 1 : 0, n->folder ? mode_folder : mode_file, n->data.size(), n->ctime, name);
}

void close_folder(class_emulator_context& ctx)
{
    if (!length_is(ctx, 8))
        return;
    // Only folder handles are looked for, so a file's handle gets e_badf here and stays open.
    const bool known =
        ctx.state.files.open_dirs.remove(static_cast<qint32>(emulator_bytes::u32(ctx.request, 4))) > 0;
    ctx.reply_with(le32(known ? 0 : e_badf));
}

void stat_path(class_emulator_context& ctx)
{
    if (!length_is(ctx, 260))
        return;
    emulator_files_state& fs = ctx.state.files;
    QByteArray path;
    const emulator_file_node* n = nullptr;
    if (!device_path(field_text(ctx.request, 4, path_field), path) || !(n = fs.find(path))) {
        // The zeros keep a failed reply as long as a good one: 4 + 24 bytes against seven fields
        // of 4.
        ctx.reply_with(le32(e_noent) + QByteArray(24, '\0'));
        return;
    }
    // The reply is built before the faults below act, so the client gets the old size and then
    // meets a file that has gone or changed.
    ctx.reply_with(le32(0) + le32(n->folder ? mode_folder : mode_file) + le32(n->data.size()) + le32(1) +
                   le32(n->atime) + le32(n->mtime) + le32(n->ctime));
    if (n->folder)
        return;
    // One file is removed per count, and n must not be used after that. While this fault is active
    // the resize waits.
    if (fs.vanish_on_stat > 0) {
        --fs.vanish_on_stat;
        fs.remove(path);
    } else if (fs.resize_on_stat >= 0) {
        QByteArray& data = fs.nodes[path].data;
        // The third argument lets leftJustified cut as well as pad, so the data ends up at exactly
        // the wanted size, filled up with 'g'. The -1 afterwards makes it happen once.
        data = data.leftJustified(fs.resize_on_stat, 'g', true);
        fs.resize_on_stat = -1;
    }
}

void statfs_path(class_emulator_context& ctx)
{
    if (!length_is(ctx, 260))
        return;
    emulator_files_state& fs = ctx.state.files;
    QByteArray path;
    emulator_files_state::volume* v = nullptr;
    // v is set only when the path is valid and exists, so it is non-null below.
    if (!device_path(field_text(ctx.request, 4, path_field), path) || !fs.find(path) ||
        !(v = volume_of(fs, path))) {
        ctx.reply_with(le32(e_noent) + QByteArray(40, '\0'));
        return;
    }
    // A root may itself be asked for; it has no slash and is then taken whole.
    const QByteArray root = path.left(path.indexOf('/') < 0 ? path.size() : path.indexOf('/'));
    const qint64 used = used_blocks(fs, root, v->block_size);
    // Held at 0 because a fixture may hold more data than its configured block count allows.
    const qint32 free = static_cast<qint32>(qMax<qint64>(0, v->total_blocks - used));
    int files = 0;
    // Everything below the root counts, folders as well as files, but not the root itself.
    for (auto it = fs.nodes.constBegin(); it != fs.nodes.constEnd(); ++it)
        files += it.key().startsWith(root + '/') ? 1 : 0;
    ctx.reply_with(le32(0) + le32(root == "fm" ? 1 : 2) + zero_filled(root == "fm" ? "EFS2" : "FAT", 8) +
                   le32(v->block_size) + le32(v->total_blocks) + le32(free) + le32(free) + le32(0x7FFFFFFF) +
                   le32(files) + le32(4096));
}

// The device's own listing: the index-th folder inside a folder, one per request.
void list_folder(class_emulator_context& ctx)
{
    // The path field starts at 6 and takes 128 bytes, so the index lies at 134 and ends the
    // request at 136.
    if (!length_is(ctx, 136))
        return;
    emulator_files_state& fs = ctx.state.files;
    ++fs.listings;
    const quint16 index = emulator_bytes::u16(ctx.request, 134);
    // Each field is filled to a fixed width, so the reply has the same length with a folder, at
    // the end and on an error. n may be null, and each use of it allows for that.
    auto answer = [&](qint32 error, const QByteArray& path, const emulator_file_node* n) {
        QByteArray types;
        if (n) {
            // Each type ends with a zero, and the zero fill behind the last one closes the list.
            for (const QString& t : n->file_types)
                types += t.toLatin1() + '\0';
        }
        // A folder without a description goes by the last part of its path.
        const QString name = !n                          ? QString()
                             : n->display_name.isEmpty() ? QString::fromUtf8(last_part(path))
                                                         : n->display_name;
        ctx.reply_with(le32(error) + QByteArray(4, '\0') + zero_filled(path, listing_path_field) +
                       le16(n ? n->attributes : 0) + QByteArray(2, '\0') + utf16_field(name, 130) +
                       zero_filled(types, 128) + le16(n ? n->kind : 0) + QByteArray(2, '\0') +
                       zero_filled(path.isEmpty() ? QByteArray() : path + '/', path_field));
    };
    QByteArray folder;
    const emulator_file_node* n = nullptr;
    if (!device_path(field_text(ctx.request, 6, listing_path_field), folder) || !(n = fs.find(folder)))
        return answer(e_noent, QByteArray(), nullptr);
    if (!n->folder)
        return answer(e_notdir, QByteArray(), nullptr);
    if (index == 0)
        return answer(e_inval, QByteArray(), nullptr);
    if (fs.endless_listing) {
        // Static, so one node serves all requests and the pointer stays valid without an entry in
        // the tree.
        static const emulator_file_node loop = [] {
            emulator_file_node l;
            l.folder = true;
            return l;
        }();
        return answer(0, folder + "/loop" + QByteArray::number(index), &loop);
    }
    const QList<QByteArray> sub = children(fs, folder, true);
    // Indexes run from 1, and the first one past the last folder is answered with error 0 and an
    // empty path, which marks the end.
    if (index > sub.size())
        return answer(0, QByteArray(), nullptr);
    const QByteArray path = sub[index - 1];
    const emulator_file_node* s = fs.find(path);
    // A marked folder still takes up its index. With three folders and the second one marked,
    // indexes 1 to 4 give a path, e_skip, a path and the empty end, so a client has to go on after
    // the error to see the third.
    if (s->listing_skips)
        return answer(e_skip, QByteArray(), nullptr);
    answer(0, path, s);
}

QString summary(const emulator_files_state& fs)
{
    int files = 0, folders = 0;
    qint64 bytes = 0;
    // Folders include the two roots, so a tree without any files of its own still reports at least
    // 2 after a load.
    for (auto it = fs.nodes.constBegin(); it != fs.nodes.constEnd(); ++it) {
        if (it.value().folder) {
            ++folders;
        } else {
            ++files;
            bytes += it.value().data.size();
        }
    }
    return QStringLiteral("files=%1\nfolders=%2\nbytes=%3\nopen_files=%4\nopen_dirs=%5\nreads=%6\nwrites=%7")
        .arg(files)
        .arg(folders)
        .arg(bytes)
        .arg(fs.open_files.size())
        .arg(fs.open_dirs.size())
        .arg(fs.reads)
        .arg(fs.writes);
}

// "\xNN" escapes to their bytes, so that a control line can name control characters.
bool unescape(const QByteArray& text, QByteArray& out)
{
    out.clear();
    for (int i = 0; i < text.size(); ++i) {
        // A backslash before anything but x is kept as an ordinary character, and so is one at the
        // end of the text.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'x') {
            bool ok = false;
            const int byte = text.mid(i + 2, 2).toInt(&ok, 16);
            // mid() returns less near the end of the text, so the length is tested too: "\x4" at
            // the end is refused and not read as 4.
            if (!ok || text.mid(i + 2, 2).size() != 2)
                return false;
            out += static_cast<char>(byte);
            // Together with the loop's own step this passes the four characters of the escape.
            i += 3;
        } else {
            out += text[i];
        }
    }
    return true;
}

// Text of a position log, size bytes long, for files-put.
QByteArray log_text(int size)
{
    QByteArray out;
    out.reserve(size);
    // Whole lines are added until the size is reached and the excess is cut off, so the last line
    // is often incomplete. The number in the first field runs from 80000 to 119999 and then starts
    // again.
    for (int i = 0; out.size() < size; ++i)
        out += QByteArray("$GPRMC,") + QByteArray::number(80000 + i % 40000) +
               ".00,A,3541.1493,N,13945.3994,E,0.0,0.0,290513,,,A*6C\r\n";
    out.truncate(size);
    return out;
}

} // namespace

void emulator_register_files_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("files"), load);
    d.add_diag(subsystem_file, 0x0002, open_file);
    d.add_diag(subsystem_file, 0x0003, close_file);
    d.add_diag(subsystem_file, 0x0004, read_file);
    d.add_diag(subsystem_file, 0x0005, write_file);
    d.add_diag(subsystem_file, 0x0008, unlink_file);
    d.add_diag(subsystem_file, 0x000B, open_folder);
    d.add_diag(subsystem_file, 0x000C, read_folder);
    d.add_diag(subsystem_file, 0x000D, close_folder);
    d.add_diag(subsystem_file, 0x000F, stat_path);
    d.add_diag(subsystem_file, 0x0013, statfs_path);
    d.add_diag(subsystem_file, 0x0065, list_folder);

    d.add_control(
        QStringLiteral("files"), QStringLiteral("files: the file system's counts and open handles"),
        [](class_emulator_engine& e, const QStringList&, QString&) { return summary(e.state().files); });
    d.add_control(
        QStringLiteral("files-put"), QStringLiteral("files-put PATH SIZE: a position-log text of SIZE bytes"),
        [](class_emulator_engine& e, const QStringList& args, QString& error) {
            QByteArray path;
            bool ok = false;
            const int size = args.value(1).toInt(&ok);
            // The argument count is tested first, as args[0] is read right after it. A size of 0
            // is allowed and gives an empty file.
            if (args.size() != 2 || !device_path(args[0].toUtf8(), path) ||
                !volume_of(e.state().files, path) || !ok || size < 0 || size > 64 * 1024 * 1024) {
                error = QStringLiteral("files-put PATH SIZE (PATH under fm/ or mmc1/, SIZE up to 64 MiB)");
                return QString();
            }
            // The text goes straight into the tree, without a handle and without the block check
            // that write_file makes.
            e.state().files.put_file(path, log_text(size), now_seconds());
            return QStringLiteral("put %1 %2").arg(QString::fromUtf8(path)).arg(size);
        });
    d.add_control(
        QStringLiteral("log-record"),
        QStringLiteral("log-record NAME [KIND START END [SIZE]]: the control file lists NAME (\\xNN "
                       "escapes) with that size field (a signed number), with no file behind it unless "
                       "one is put"),
        [](class_emulator_engine& e, const QStringList& args, QString& error) {
            QByteArray name;
            bool size_ok = true;
            // Read as a signed number and handed on as unsigned, so -1 becomes 0xFFFFFFFF in the
            // size field.
            const qint32 size = args.size() == 5 ? args[4].toInt(&size_ok) : 0;
            // KIND, START and END come together or not at all, so two or three arguments are
            // refused.
            if ((args.size() != 1 && args.size() != 4 && args.size() != 5) || !size_ok) {
                error = QStringLiteral("log-record NAME [KIND START END [SIZE]]");
                return QString();
            }
            if (!unescape(args[0].toUtf8(), name)) {
                error = QStringLiteral("log-record: \\x needs two hex digits");
                return QString();
            }
            if (args.size() >= 4)
                e.state().files.add_log_record(name, args[1].toUtf8(), args[2].toUtf8(), args[3].toUtf8(),
                                               static_cast<quint32>(size));
            else
                e.state().files.add_log_record(name);
            return QStringLiteral("listed %1").arg(args[0]);
        });
    d.add_control(
        QStringLiteral("files-fault"),
        QStringLiteral("files-fault refuse-open|overclaim-read|vanish [N] | endless-listing on|off | "
                       "refuse-read PATH [N] | clear: misbehave on the file system"),
        [](class_emulator_engine& e, const QStringList& args, QString& error) {
            emulator_files_state& fs = e.state().files;
            const QString what = args.value(0);
            bool ok = true;
            // Without a second argument the count is 1. For endless-listing the "on" or "off" is
            // parsed here as well and sets ok to false, which is why that branch has to come
            // before the test of ok and n.
            const int n = args.size() > 1 && what != QLatin1String("refuse-read") ? args[1].toInt(&ok) : 1;
            QByteArray refused;
            if (what == QLatin1String("refuse-read")) {
                // -1 stands for "until clear": open_file treats any count but 0 as active and
                // lowers only positive ones. A number typed by the user must be above 0, so it
                // cannot be mistaken for this.
                const int times = args.size() > 2 ? args[2].toInt(&ok) : -1;
                if (args.size() < 2 || args.size() > 3 || !device_path(args[1].toUtf8(), refused) || !ok ||
                    (args.size() > 2 && times <= 0)) {
                    error = QStringLiteral("files-fault refuse-read PATH [N] (N a positive number; none: "
                                           "until clear)");
                    return QString();
                }
                fs.refuse_read_path = refused;
                fs.refuse_read_count = times;
            } else if (what == QLatin1String("endless-listing") &&
                       (args.value(1) == QLatin1String("on") || args.value(1) == QLatin1String("off"))) {
                // A switch and not a count: it bends both read_folder and list_folder until it is
                // set to off or cleared.
                fs.endless_listing = args.value(1) == QLatin1String("on");
            } else if (!ok || n <= 0) {
                error = QStringLiteral("files-fault: N must be a positive number");
                return QString();
            } else if (what == QLatin1String("refuse-open")) {
                // The new count replaces what was left of the old one and is not added to it. The
                // next two faults work the same way.
                fs.refuse_open = n;
            } else if (what == QLatin1String("overclaim-read")) {
                fs.overclaim_read = n;
            } else if (what == QLatin1String("vanish")) {
                fs.vanish_on_stat = n;
            } else if (what == QLatin1String("clear")) {
                // Puts each fault back to its idle value, which is -1 for the resize since 0 would
                // be a real size. The tree, the open handles and the counters stay as they are.
                fs.refuse_open = fs.overclaim_read = fs.vanish_on_stat = 0;
                fs.resize_on_stat = -1;
                fs.endless_listing = false;
                fs.refuse_read_path.clear();
                fs.refuse_read_count = 0;
            } else {
                error = QStringLiteral("files-fault refuse-open|overclaim-read|vanish [N] | "
                                       "endless-listing on|off | refuse-read PATH [N] | clear");
                return QString();
            }
            return QStringLiteral("files-fault %1").arg(args.join(QLatin1Char(' ')));
        });
}
