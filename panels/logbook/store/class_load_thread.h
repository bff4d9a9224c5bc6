#pragma once

#include <QThread>

// One load of the position-log model (viewer_model::slot_load) on a thread of its own,
// so that the device transfer does not block the window. Load mode: bit 1 the device's
// logs (when the model has a facade), bit 2 the PC's; 0 only empties the model.
// When finished() reaches the GUI thread, the model holds the loaded rows.
class class_load_thread : public QThread
{
    Q_OBJECT

public:
    class_load_thread(int load_mode, QObject* parent);
    explicit class_load_thread(QObject* parent);

protected:
    void run() override;

private:
    int load_mode;
};
