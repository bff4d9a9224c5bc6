/*
 * A QWidget panel that loads its style sheet by skin id and sets its texts again when the language
 * changes.
 */
#pragma once

#include "class_bl_interface.h"

#include <QWidget>

namespace Ui {
class @CLASS@;
}

// The main widget of panel_@NAME@.
class @CLASS@ : public QWidget
{
    Q_OBJECT

public:
    @CLASS@(class_bl_interface* bl_interface, QWidget* parent = nullptr);
    ~@CLASS@() override;

public slots:
    void slot_change_skin(int skin_id);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::@CLASS@* ui;
    class_bl_interface* bl_interface;
};
