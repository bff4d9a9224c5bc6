#pragma once

#include "class_dialog_base.h"

namespace Ui {
class class_license_agreement;
}

// The user agreement, the first step of every first use: exec() is 1 after
// "Accept", 0 after "Reject".
class class_license_agreement : public class_dialog_base
{
    Q_OBJECT

public:
    explicit class_license_agreement(QWidget* parent = nullptr);
    ~class_license_agreement() override;

public slots:
    void slot_change_skin(int skin_id);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::class_license_agreement* ui;
};
