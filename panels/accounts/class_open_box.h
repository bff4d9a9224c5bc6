#pragma once

#include <QDialog>
#include <QPointer>

// The one passing box (a question, a notice) that a dialog or the controller
// runs at a time. The controller's closing step ends it too, so a device that
// goes away leaves no nested modal loop behind.
class class_open_box
{
public:
    int run(QDialog& box)
    {
        current = &box;
        const int result = box.exec();
        current = nullptr;
        return result;
    }
    void close()
    {
        if (current)
            current->reject();
    }
    bool is_open() const { return !current.isNull(); }

private:
    QPointer<QDialog> current;
};
