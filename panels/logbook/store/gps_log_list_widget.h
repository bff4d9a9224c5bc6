#pragma once

#include <QDate>
#include <QModelIndexList>
#include <QStringList>
#include <QWidget>

namespace Ui {
class gps_log_list_widget;
}
class QAbstractItemModel;
class viewer_filter_model;

// One device's group in the log list: a header button with the device's title on the
// picture of the group's colour style, and below it a table of that device's logs (a
// check box, the time range and a PC or device icon). The group owns its filter over
// the shared model and hands check and click events up with its list id.
class gps_log_list_widget : public QWidget
{
    Q_OBJECT

public:
    gps_log_list_widget(QAbstractItemModel* source, int list_id, QWidget* parent);
    explicit gps_log_list_widget(QWidget* parent);
    ~gps_log_list_widget() override;

    void set_device(const QString& imei, const QString& title);
    void set_device_name(const QString& name);
    QString imei() const;
    void watch_row_count();
    QModelIndexList select_all(bool checked);
    QStringList checked_paths() const;
    QModelIndexList checked_source_indexes() const;
    // Checks every shown row with one of the paths; returns the paths not found.
    QStringList check_paths(QStringList paths);
    int get_list_id() const { return list_id; }
    bool is_collapsed() const { return collapsed; }
    viewer_filter_model* get_filter() const { return filter; }

    // The header text: at most 20 columns, a half-width character one column, any
    // other two; a longer name is cut, with dots, behind two spaces.
    static QString elide_device_name(const QString& name);

signals:
    void signal_item_clicked(const QModelIndex& index);
    void signal_index_checked(const QModelIndex& index, bool checked, int list_id, bool by_click);
    void signal_sort();

public slots:
    void slot_resize();
    void slot_set_filter_duration(const QDate& start, const QDate& end);
    void slot_index_checked(const QModelIndex& index, bool checked, bool by_click);
    void slot_item_clicked(const QModelIndex& index);
    void slot_select_row(const QModelIndex& index);
    void slot_ui_display(int count);

private slots:
    void slot_name_clicked();

private:
    void set_header_picture(bool expanded);

    Ui::gps_log_list_widget* ui;
    viewer_filter_model* filter = nullptr;
    bool collapsed = false;
    int list_id = -1;
};
