#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

// Reads position logs whole on its own thread, through the log model (a device log
// over the SDK facade), so that the GUI thread draws them without waiting for the
// device: the viewer's date filter reads its range's device logs with it. Progress
// arrives queued as (0, total, "") and (n, total, the last log's name); slot_cancel
// stops it before its next log. The results are read after it has finished.
class log_read_thread : public QThread
{
    Q_OBJECT

public:
    struct read_log
    {
        bool ok = false;
        QByteArray bytes;
    };

    explicit log_read_thread(const QStringList& paths, QObject* parent = nullptr);
    ~log_read_thread() override;

    // Each log tried, by its path; those after a cancel are not there.
    QHash<QString, read_log> take_results();
    bool is_cancelled() const { return cancelled; }

public slots:
    void slot_cancel();

signals:
    void signal_dataing(int current, int total, const QString& name);

protected:
    void run() override;

private:
    const QStringList paths;
    std::atomic<bool> cancelled{false};
    QHash<QString, read_log> results;
};
