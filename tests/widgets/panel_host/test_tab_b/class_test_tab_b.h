#pragma once

#include <QWidget>

// Tab b of the test hub: it records what reaches it.
class class_test_tab_b : public QWidget
{
    Q_OBJECT
public:
    explicit class_test_tab_b(QWidget* parent);
signals:
    void signal_content_changed(bool changed);
public slots:
    void slot_change_skin(int skin_id);
    void slot_login(bool login);
    void slot_tab(int tab);
};
