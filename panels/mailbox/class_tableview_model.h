#pragma once

#include "class_msg.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPixmap>

class class_bl_interface;

// The mail of the device's memory in three columns: read or unread, time and
// a one-line preview, in the device's order with new arrivals on top. Reads
// the mail through the facade and marks a message read when it is opened.
class class_tableview_model : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit class_tableview_model(class_bl_interface* bl_interface, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Reads the device's mail again; false (and an empty list) when it could not.
    bool load_messages();
    void clear_messages();
    // The message of the index's row, marked read on the device first when it
    // was unread. A row outside the list gives a default message.
    class_msg message_at(const QModelIndex& index);
    bool mark_read(int row);
    // Takes in a message that has just arrived; the row where the message that
    // was selected now stands, or -1.
    int add_new_message(const class_msg& message, int selected_row, unsigned int delete_index);
    // Whether the last reading of the whole list failed.
    bool load_failed() const { return last_load_failed; }

    static constexpr int status_read = 1;
    static constexpr int status_unread = 2;

private:
    class_bl_interface* bl_interface;
    QList<class_msg> messages;
    mutable QPixmap read_icon;
    mutable QPixmap unread_icon;
    mutable bool icons_loaded = false;
    bool last_load_failed = false;
};
