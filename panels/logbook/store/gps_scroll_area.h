#pragma once

#include "position_item.h"

#include <QDate>
#include <QList>
#include <QModelIndexList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>

class gps_log_list_widget;
class viewer_model;

// The container of the log groups, stacked from the top.
class lay_out_widget : public QWidget
{
    Q_OBJECT

public:
    explicit lay_out_widget(QWidget* parent);

    // The width of the parent and the heights of the shown widgets of the layout.
    virtual QSize content_size() const;
    void add_widget(gps_log_list_widget* widget);
    QList<gps_log_list_widget*> get_widgets() const { return widgets; }

private:
    QList<gps_log_list_widget*> widgets;
};

// The scrolling log list of the viewer: one group per device of the shared model, the
// connected device's first, then the others in the order of their IMEIs. It passes
// date ranges and sort requests to every group and funnels their check and click
// events up, each with the log touched before it.
class gps_scroll_area : public QScrollArea
{
    Q_OBJECT

public:
    explicit gps_scroll_area(QWidget* parent);

    // Rebuilds the groups from the model's devices.
    void set_model(viewer_model* model);
    int group_count() const;
    gps_log_list_widget* group(int number) const;
    bool get_checked_indexes(int group_number, QModelIndexList& out, int& list_id) const;
    QModelIndexList get_checked_indexes() const;
    QModelIndexList select_all(bool checked);
    void update_device_name(const QString& name);
    QStringList checked_paths() const;
    void check_paths(QStringList& paths);
    QModelIndex get_last_index() const { return last_index; }

signals:
    void signal_delete(const QModelIndex& index);
    void signal_delete_item(const QModelIndex& index, const position_item& item);
    void signal_item_clicked(const QModelIndex& index, const QModelIndex& previous);
    void signal_filter_date(const QDate& start, const QDate& end);
    void signal_index_checked(const QModelIndex& index, bool checked, int list_id,
                              const QModelIndex& previous, bool by_click);
    void signal_sort();

public slots:
    void slot_item_clicked(const QModelIndex& index);
    void slot_index_checked(const QModelIndex& index, bool checked, int list_id, bool by_click);
    void slot_all_day();
    void slot_filter_date(const QDate& start, const QDate& end);

private:
    QList<gps_log_list_widget*> groups() const;
    void fit_width();
    void add_group(lay_out_widget* container, const QString& imei, const QString& title);

    // Persistent, so that it follows its log when rows before it leave and is
    // invalid once its log is gone or the model is reloaded.
    QPersistentModelIndex last_index;
    QPointer<viewer_model> model;
};
