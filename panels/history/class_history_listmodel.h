#pragma once

#include <QAbstractListModel>
#include <QStringList>

class class_bl_interface;

// The five history types; row r is history type r.
class class_history_listmodel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit class_history_listmodel(class_bl_interface* bl_interface, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Makes attached views read the (translated) names again.
    void retranslate();

private:
    class_bl_interface* bl_interface;
    QStringList texts;
};
