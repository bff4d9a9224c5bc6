#pragma once

#include "class_history_record.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

class QTextStream;
class class_bl_interface;

// The device's history records, every type together, newest first, in six
// columns: time, subtype, result, address, details and the history type. The
// header texts follow the history type the page shows. Reads and deletes the
// device's history log, and writes all records to a text file.
class class_tablemodel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // True for a cell whose text has several lines: its display text is HTML.
    static constexpr int rich_text_role = Qt::UserRole + 1;
    // The field's own text, for measuring a cell without parsing its HTML.
    static constexpr int plain_text_role = Qt::UserRole + 2;
    static constexpr int type_column = 5;

    explicit class_tablemodel(class_bl_interface* bl_interface, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void refresh_header();
    // Reads "fm/history_log.txt" and replaces the records; false when the
    // device could not be read (the records stay as they were).
    bool load_history();
    // Replaces the records by those of a history log's text.
    void set_log_text(const QString& text);
    bool parse_record(const QString& entry, class_history_record& record) const;
    bool clear_records();
    // Asks the device to delete its history log; 0 (and no records) once it
    // has, else the facade's status.
    int delete_history();
    // Every record of the five types as UTF-8 text, CR LF line ends. The file
    // is replaced only when every byte was written: 0, else the system's error
    // number of what failed, and the file is left as it was.
    int export_to_file(const QString& path);
    void write_type(int type, QTextStream& stream) const;
    void format_record(const class_history_record& record, QString& text) const;
    static QString to_cell_html(const QString& text, int line_height);

    const QVector<class_history_record>& records() const { return history_records; }

public slots:
    void slot_set_history_type(int type);

private:
    QString field(const class_history_record& record, int column) const;

    QVector<class_history_record> history_records;
    class_bl_interface* bl_interface;
    int history_type = -1;
};
