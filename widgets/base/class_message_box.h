#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>

class QAbstractButton;
class QEvent;
class QKeyEvent;

namespace Ui {
class class_message_box;
}

// The suite's own modal question and notice box: frameless, on top, skinned.
// exec() returns the QMessageBox::StandardButton value of the clicked button,
// so callers test it as they would a QMessageBox; any other way of closing it
// returns 0, which matches no button. Return presses its default button (the
// first accepting one), Escape its Cancel or No. Its standard buttons follow a
// language change, and answer in the language in force.
class class_message_box : public QDialog
{
    Q_OBJECT

public:
    // One button per flag set, in the order Close, Ok, Yes, Yes to all, No,
    // No to all, Discard, Cancel; other flags add nothing.
    class_message_box(const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                      QWidget* parent = nullptr);
    // An accept button (returns Yes) and a reject button (returns Cancel).
    class_message_box(const QString& title, const QString& text, const QString& accept_text,
                      const QString& reject_text, QWidget* parent = nullptr);
    ~class_message_box() override;

    void set_text(const QString& title, const QString& text);
    void set_tips_alignment(Qt::Alignment alignment);

public slots:
    void slot_change_skin(int skin_id);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    virtual void on_buttonBox_clicked(QAbstractButton* button);

private:
    void init(const QString& title, const QString& text);
    void choose_keys();

    Ui::class_message_box* ui;
    QString accept_text;
    QString reject_text;
};
