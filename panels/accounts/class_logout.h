#pragma once

#include "class_dialog_base.h"

namespace Ui {
class class_logout;
}

// "Do you want to log out?": exec() is 1 for OK, 0 for Cancel or when the
// owner rejects it. It only answers; the controller logs out.
class class_logout : public class_dialog_base
{
    Q_OBJECT

public:
    explicit class_logout(QWidget* parent = nullptr);
    ~class_logout() override;

public slots:
    void slot_change_skin(int skin_id);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::class_logout* ui;
};
