#pragma once

#include "class_member.h"

#include <QAbstractListModel>
#include <QModelIndexList>
#include <QString>
#include <QVector>

class class_bl_interface;

// The device's members, one per row, the owner in row 0. A row whose index is
// -1 is a member the page is adding and has not saved yet. Every change of the
// list on the device goes through the facade's virtual member operations, on
// the GUI thread, and blocks until the device has answered.
//
// "sel" is the view's selection; only the row of its first index counts.
class class_listmodel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit class_listmodel(class_bl_interface* bl_interface, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Reads every member from the device; false (and an empty list) on failure.
    bool load();
    void clear_members();
    bool append_member(const class_member& member);
    class_member get_index(const QModelIndex& index) const;
    bool set_member(const class_member& member, const QModelIndexList& sel);
    // Bit 1: another stored member has m's phone; bit 2: its e-mail address.
    int check_duplicates(const class_member& member, const QModelIndexList& sel) const;
    // The row the saved member stands at; -1 refused or nothing selected; -2 the
    // list could not be read again after a change of owner (the list is then
    // empty); -3 the re-read list lacks a member (it then replaces the list).
    int add_member(class_member& member, const QModelIndexList& sel);
    int modify_member(class_member& member, const QModelIndexList& sel);
    bool delete_member(const QModelIndexList& sel);
    // The facade's status of the last add, modify or delete that the device did not take.
    int last_device_status() const { return device_status; }
    QString next_default_name() const;
    int owner_row() const;
    int find_unsaved_row() const;
    bool remove_unsaved();

    static int find_member_from_newlist(const class_member& member, const QVector<class_member>& list);
    static bool is_same_member(const class_member& a, const class_member& b);
    static bool is_same_member_except_owner(const class_member& a, const class_member& b);
    // The list's text of a name: cut to 29 width units, a half-width character
    // counting 1 and any other UTF-16 unit 2, with "…" where it was cut.
    static QString get_name_string(const QString& text);
    static bool is_half_width(const QString& character);

    static constexpr quint8 owner_flag = 0x02;

private:
    // The selected row, or -1 (with a debug line) when there is none.
    int selected_row(const QModelIndexList& sel) const;
    // The stored owner moved to the front, the others in their order.
    static void take_number1_first(QVector<class_member>& rows);
    // Every row replaced at once, so that attached views rebuild the list.
    void refresh_rows(const QVector<class_member>& rows);
    // After the device took a new owner: the list as the device now has it.
    int reread_after_owner_change(const class_member& member, int row, int old_owner_row);
    // The re-read list as it stands, owner first, when a member is not in it.
    void fall_back_to(QVector<class_member> list);
    void log_members(const char* what, const QVector<class_member>& rows) const;

    QVector<class_member> _data;
    int member_limit = 0;
    class_bl_interface* bl_interface;
    int device_status = 0;
};
