#pragma once

#include "class_bl_interface.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMutex>
#include <QThread>

// The geo-fences of the device, one row per fence: column 0 the name, column 1
// the picture of its on/off switch. One model for the process. The device is
// read on the loader thread into a list of its own, which the GUI thread then
// puts into the rows: rows change only on the GUI thread, where the list view
// lives. A row whose id is 0xFFFF is a fence the device does not hold yet.
class class_fencing_data_model : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The most ids one fence directory of the device carries.
    static constexpr int max_ids = 20;

    static class_fencing_data_model* get_instance();
    void set_bl_interface(class_bl_interface* sdk);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // A copy of the row's record; false for an index outside the rows.
    bool get_item(const QModelIndex& index, fencing_item& out) const;
    QList<fencing_item> get_items() const;
    // Reads the fence directory and every fence it names (at most max_ids) into
    // fences, on the caller's thread; only the facade is touched. True when all
    // were read; the fences read before a failure are in fences.
    bool read_fences(QList<fencing_item>& fences);
    // Appends the fences as rows (GUI thread).
    void append_fences(const QList<fencing_item>& fences);
    // Drops every row.
    void clear();
    // Removes the first row of an unsaved fence, if there is one.
    void remove_unsaved();
    // The row of the fence with id, -1 when none has it.
    int row_of_id(quint16 id) const;

signals:
    void signal_data_loading(int current, int total);
    void signal_item_clicked(QModelIndex index);
    // operation 0 a save, 1 a delete; done: the device took it.
    void signal_data_changed(int operation, bool done);

public slots:
    // read_fences and append_fences at once, on the GUI thread.
    bool slot_load();
    void slot_new_temp_data(fencing_item item);
    bool slot_click_react(QModelIndex index);
    bool slot_delete_data(QModelIndex index);
    // Adds the fence on the device when the row is unsaved, else modifies it
    // there (with the row's id and second value); on success the row becomes
    // item, which carries the device's id.
    bool slot_modify_data(QModelIndex index, fencing_item& item);
    bool slot_perview_beep(quint8 volume, quint8 pattern, quint8 duration);

private:
    class_fencing_data_model() = default;
    bool is_row(const QModelIndex& index) const;

    QList<fencing_item> fencing_list;
    class_bl_interface* bl_interface = nullptr;
    // Serialises the operations that change the rows and the device calls behind
    // them. Released before signal_data_changed, whose receiver changes the rows
    // again.
    QMutex list_mutex;
};

// Reads the device's fences off the GUI thread; the records stay in the thread
// object until the GUI thread takes them after the join.
class class_fence_load_thread : public QThread
{
    Q_OBJECT

public:
    explicit class_fence_load_thread(QObject* parent = nullptr);

    const QList<fencing_item>& fences() const { return read; }
    bool succeeded() const { return ok; }

protected:
    void run() override;

private:
    QList<fencing_item> read;
    bool ok = false;
};
