#pragma once

#include <QSpinBox>

// A number field that refuses typing past its second character position;
// range and value checks are the spin box's own.
class class_spinbox : public QSpinBox
{
    Q_OBJECT

public:
    explicit class_spinbox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;

private:
    int limit;
};
