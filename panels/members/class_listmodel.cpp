/*
 * Holds the device's members as list rows and carries adding, modifying and deleting through the
 * facade before the rows change. The methods that act on a selection first turn it into a row with
 * selected_row(). An ordinary save replaces its row in place, while a save that moves the owner
 * flag goes through reread_after_owner_change(), because the device may then have changed other
 * members too. An index of -1 marks a row the device does not know yet, and the searches for the
 * owner and for duplicates pass over it.
 */
#include "class_listmodel.h"

#include "class_bl_interface.h"
#include "td_log.h"

namespace {

constexpr int name_width_limit = 29;
// The ellipsis is not a half-width character, so it counts as 2 units like other wide ones.
constexpr int ellipsis_width = 2;
constexpr int default_name_count = 20;
const QChar ellipsis(0x2026);

int unit_width(QChar c)
{
    return class_listmodel::is_half_width(QString(c)) ? 1 : 2;
}

// Cuts units off the end of head until head, "…" and tail fit; a surrogate
// pair goes as one. Empty when even an empty head does not fit.
bool cut_to_width(const QString& head, const QString& tail, int width, QString& out)
{
    // The caller's width already includes the ellipsis. 31 Latin letters come in as 31 + 2 = 33;
    // taking off four leaves 29, so 27 letters and "…" are shown.
    int k = head.size();
    while (k > 0) {
        --k;
        width -= unit_width(head.at(k));
        // Stopping between the two halves would leave a broken character. Both halves count 2, so
        // a pair frees 4 units.
        if (k > 0 && head.at(k).isLowSurrogate() && head.at(k - 1).isHighSurrogate()) {
            --k;
            width -= unit_width(head.at(k));
        }
        if (width <= name_width_limit) {
            out = head.left(k) + ellipsis + tail;
            return true;
        }
    }
    return false;
}

} // namespace

class_listmodel::class_listmodel(class_bl_interface* bl_interface, QObject* parent)
    : QAbstractListModel(parent), bl_interface(bl_interface)
{
}

int class_listmodel::rowCount(const QModelIndex&) const
{
    return _data.size();
}

QVariant class_listmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= _data.size() ||
        role != Qt::DisplayRole)
        return QVariant();
    const class_member& m = _data.at(index.row());
    QString text = m.name;
    // The mark belongs to the displayed text alone; the stored name stays without it.
    if (m.flags & owner_flag)
        text += tr("(owner)");
    return get_name_string(text);
}

bool class_listmodel::is_half_width(const QString& character)
{
    if (character.size() != 1)
        return false;
    // Printable ASCII, the half-width Katakana and Hangul forms and a few narrow signs count as
    // half-width.
    const ushort u = character.at(0).unicode();
    return (u >= 0x0020 && u <= 0x007E) || (u >= 0xFF61 && u <= 0xFF9F) || (u >= 0xFFA0 && u <= 0xFFDC) ||
           u == 0x2985 || u == 0x2986 || u == 0x00A2 || u == 0x00A3 || u == 0x00A5 || u == 0x00A6 ||
           u == 0x00AC || u == 0x00AF || u == 0x20A9 || (u >= 0xFFE8 && u <= 0xFFEE);
}

QString class_listmodel::get_name_string(const QString& text)
{
    int width = 0;
    for (const QChar c : text)
        width += unit_width(c);
    if (width <= name_width_limit)
        return text;
    QString out;
    const QString owner = tr("(owner)");
    // The owner mark is kept whole and the name before it is cut. With the untranslated mark of 7
    // units, a name of 25 letters makes 32, so it is cut to 20 letters: 20 + 2 + 7 = 29.
    if (!owner.isEmpty() && text.endsWith(owner)) {
        if (cut_to_width(text.left(text.size() - owner.size()), owner, width + ellipsis_width, out))
            return out;
        // The mark alone can be too wide in some translation; the text is then shown uncut.
        return text;
    }
    if (cut_to_width(text, QString(), width + ellipsis_width, out))
        return out;
    return text;
}

int class_listmodel::selected_row(const QModelIndexList& sel) const
{
    // The row is checked against the current list, so a selection older than the last change
    // cannot reach outside it.
    if (sel.isEmpty() || sel.first().row() < 0 || sel.first().row() >= _data.size()) {
        qCDebug(TD_LOG) << QStringLiteral("当前没有选择行");
        return -1;
    }
    return sel.first().row();
}

void class_listmodel::log_members(const char* what, const QVector<class_member>& rows) const
{
    // Names, addresses and numbers are personal: only the keys and the owner mark.
    for (int i = 0; i < rows.size(); ++i)
        qCDebug(TD_LOG).nospace() << "vortel memberlist " << what << " " << i << " index =" << rows[i].index
                                  << " id =" << rows[i].id << " spec =" << (rows[i].flags & owner_flag);
}

void class_listmodel::take_number1_first(QVector<class_member>& rows)
{
    qCDebug(TD_LOG) << "vortel take_number1_first";
    for (int i = 0; i < rows.size(); ++i) {
        // An unsaved row with the owner flag stays where it is, since the device has not made it
        // the owner yet. The search ends at the first stored owner.
        if (rows[i].index != -1 && (rows[i].flags & owner_flag)) {
            const class_member owner = rows[i];
            rows.remove(i);
            rows.prepend(owner);
            return;
        }
    }
}

// A model reset also clears the selection in attached views, so the page has to select a row again
// afterwards.
void class_listmodel::refresh_rows(const QVector<class_member>& rows)
{
    beginResetModel();
    _data = rows;
    endResetModel();
}

// The old rows are removed before the device is asked, so a failed read ends with an empty list.
// An empty answer from a working device also leaves no rows but returns true; the result is what
// tells the two apart.
bool class_listmodel::load()
{
    clear_members();
    QVector<class_member> rows;
    const int status = bl_interface->setting_get_all_members(rows, member_limit);
    // Rows that a failed call may have filled in are not used.
    if (status != NORVIK_OK)
        rows.clear();
    take_number1_first(rows);
    log_members("load _data", rows);
    if (!rows.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, rows.size() - 1);
        _data = rows;
        endInsertRows();
    }
    return status == NORVIK_OK;
}

void class_listmodel::clear_members()
{
    if (_data.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, _data.size() - 1);
    _data.clear();
    endRemoveRows();
}

bool class_listmodel::append_member(const class_member& member)
{
    beginInsertRows(QModelIndex(), _data.size(), _data.size());
    _data.append(member);
    endInsertRows();
    return true;
}

class_member class_listmodel::get_index(const QModelIndex& index) const
{
    if (index.row() < 0 || index.row() >= _data.size()) {
        qCDebug(TD_LOG).nospace() << "vortel member get_index error index.row=" << index.row()
                                  << " _data.size=" << _data.size();
        return class_member();
    }
    return _data.at(index.row());
}

// Changes the row in the list and nothing on the device; the page uses it to show a new member
// while it is being typed.
bool class_listmodel::set_member(const class_member& member, const QModelIndexList& sel)
{
    const int r = selected_row(sel);
    if (r < 0)
        return false;
    _data[r] = member;
    emit dataChanged(index(r), index(r));
    return true;
}

// The selected row is left out, or a member would collide with its own stored contact. Empty
// fields never match, and a result of 3 means that both phone and e-mail are taken, possibly by
// two different members.
int class_listmodel::check_duplicates(const class_member& member, const QModelIndexList& sel) const
{
    const int r = selected_row(sel);
    if (r < 0)
        return 0;
    int found = 0;
    for (int i = 0; i < _data.size(); ++i) {
        const class_member& other = _data.at(i);
        if (i == r || other.index == -1)
            continue;
        if (!member.phone.isEmpty() && member.phone == other.phone)
            found |= 1;
        if (!member.email.isEmpty() && member.email == other.email)
            found |= 2;
    }
    return found;
}

// The list comes by value, so it can be reordered here without touching the caller's copy.
void class_listmodel::fall_back_to(QVector<class_member> list)
{
    take_number1_first(list);
    refresh_rows(list);
}

// The device has moved the owner flag (and may have renumbered both members):
// the previous owner and the saved member are taken as it now reports them,
// never guessed.
int class_listmodel::reread_after_owner_change(const class_member& member, int row, int old_owner_row)
{
    QVector<class_member> list;
    const int status = bl_interface->setting_get_all_members(list, member_limit);
    log_members("modify new_list", list);
    if (status != NORVIK_OK) {
        // The rows held here may carry outdated numbers after the change of owner, so they are
        // dropped rather than shown.
        clear_members();
        qCDebug(TD_LOG) << "vortel modify setting_get_all_members error";
        return -2;
    }
    // The work is done on a copy, so that a member missing from the new list leaves no
    // half-updated rows behind.
    QVector<class_member> rows = _data;
    // The previous owner is replaced while the row numbers still hold; the remove and prepend
    // further down shift them.
    if (old_owner_row != -1) {
        const int d = find_member_from_newlist(rows.at(old_owner_row), list);
        if (d == -1) {
            qCDebug(TD_LOG) << "vortel modify find_member_from_newlist old number1 error";
            fall_back_to(list);
            return -3;
        }
        rows[old_owner_row] = list.at(d);
    }
    const int f = find_member_from_newlist(member, list);
    if (f == -1) {
        qCDebug(TD_LOG) << "vortel modify find_member_from_newlist new number1 error";
        fall_back_to(list);
        return -3;
    }
    // The saved member moves to row 0, and the other rows keep their order.
    rows.remove(row);
    rows.prepend(list.at(f));
    refresh_rows(rows);
    return 0;
}

// The selected row is the placeholder that the page appended. Nothing in the list changes until
// the device has accepted the member, so after a refusal the row is still there to be corrected
// and saved again.
int class_listmodel::add_member(class_member& member, const QModelIndexList& sel)
{
    const int r = selected_row(sel);
    if (r < 0)
        return -1;
    device_status = bl_interface->setting_add_member(member);
    if (device_status != NORVIK_OK) {
        qCDebug(TD_LOG) << "vortel add setting_add_member error";
        return -1;
    }
    log_members("setting_add_member", {member});
    if (member.flags & owner_flag) {
        // With a stored owner the flag moves from one member to another, so both are read again.
        // Without one, no other member is affected and the new owner simply goes to the front.
        const int o = owner_row();
        if (o != -1)
            return reread_after_owner_change(member, r, o);
        QVector<class_member> rows = _data;
        rows.remove(r);
        rows.prepend(member);
        refresh_rows(rows);
        return 0;
    }
    _data[r] = member;
    emit dataChanged(index(r), index(r));
    return r;
}

// A save that leaves the owner flag as it was replaces its row and returns that row; one that
// changes the flag reads the members again.
int class_listmodel::modify_member(class_member& member, const QModelIndexList& sel)
{
    const int r = selected_row(sel);
    if (r < 0)
        return -1;
    const class_member old = _data.at(r);
    // The editor's member carries neither key, so both come from the stored row; without them the
    // device could not tell which member is meant.
    member.index = old.index;
    member.id = old.id;
    device_status = bl_interface->setting_modify_member(member);
    if (device_status != NORVIK_OK)
        return -1;
    log_members("setting_modify_member", {member});
    const int o = owner_row();
    const bool now_owner = member.flags & owner_flag;
    const bool was_owner = old.flags & owner_flag;
    if (now_owner == was_owner) {
        _data[r] = member;
        emit dataChanged(index(r), index(r));
        return r;
    }
    // The old owner's row is passed on only when the flag moves here from another row; otherwise
    // -1 skips that step.
    return reread_after_owner_change(member, r, now_owner && o != -1 && o != r ? o : -1);
}

bool class_listmodel::delete_member(const QModelIndexList& sel)
{
    const int r = selected_row(sel);
    if (r < 0)
        return false;
    const int key = _data.at(r).index;
    // An unsaved row was never on the device, so it is removed without a call and counts as a
    // success.
    device_status = key != -1 ? bl_interface->setting_delete_member(key) : NORVIK_OK;
    if (device_status != NORVIK_OK)
        return false;
    beginRemoveRows(QModelIndex(), r, r);
    _data.remove(r);
    endRemoveRows();
    return true;
}

// Gives the lowest free number. Spaces are ignored, so with "member1" and "member 2" in the list
// the answer is "member3". When all 20 numbers are taken, the bare word is returned.
QString class_listmodel::next_default_name() const
{
    const QString base = tr("member");
    // One entry more than the names, so that a number is its own position; entry 0 is not used.
    QVector<bool> taken(default_name_count + 1, false);
    for (const class_member& m : _data) {
        QString name = m.name;
        name.remove(QLatin1Char(' '));
        for (int n = 1; n <= default_name_count; ++n) {
            if (name == base + QString::number(n))
                taken[n] = true;
        }
    }
    for (int n = 1; n <= default_name_count; ++n) {
        if (!taken[n])
            return base + QString::number(n);
    }
    return base;
}

int class_listmodel::owner_row() const
{
    for (int i = 0; i < _data.size(); ++i) {
        if (_data[i].index != -1 && (_data[i].flags & owner_flag))
            return i;
    }
    return -1;
}

int class_listmodel::find_unsaved_row() const
{
    for (int i = 0; i < _data.size(); ++i) {
        if (_data[i].index == -1)
            return i;
    }
    return -1;
}

// The model is reset only when a row was really dropped; otherwise the views keep their selection.
bool class_listmodel::remove_unsaved()
{
    QVector<class_member> rows;
    for (const class_member& m : _data) {
        if (m.index != -1)
            rows.append(m);
    }
    if (rows.size() == _data.size())
        return false;
    refresh_rows(rows);
    return true;
}

// The keys may have changed on the device, so a member is recognised by its contents. The owner
// flag is left out because it is the very thing that has just moved. The first match is taken.
int class_listmodel::find_member_from_newlist(const class_member& member, const QVector<class_member>& list)
{
    for (int i = 0; i < list.size(); ++i) {
        if (is_same_member_except_owner(member, list[i]))
            return i;
    }
    return -1;
}

// Index and id are not compared, so a member built from the editor can be checked against the
// stored one.
bool class_listmodel::is_same_member(const class_member& a, const class_member& b)
{
    return a.name == b.name && a.phone == b.phone && a.email == b.email && a.flags == b.flags;
}

bool class_listmodel::is_same_member_except_owner(const class_member& a, const class_member& b)
{
    return a.name == b.name && a.phone == b.phone && a.email == b.email &&
           (a.flags & ~owner_flag) == (b.flags & ~owner_flag);
}
