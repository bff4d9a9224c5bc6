#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A failed operation told to the user: what failed and why, in the suite's
// "Failed" box (as the log commands tell theirs). The causes are the few a
// user can act on: the device is gone, it said no, the disk is full.
class class_failure_message
{
    Q_DECLARE_TR_FUNCTIONS(class_failure_message)

public:
    // Why the device did not do what it was asked, from the facade's status.
    static QString device_cause(int status);
    // Why a file could not be written, from the system's error number.
    static QString file_cause(int error_number);
    // "what" on its first line, "cause" under it; runs modally.
    static void show(const QString& what, const QString& cause);
    // ... with the cause in several lines (what was done and what was not).
    static void show(const QString& what, const QStringList& cause_lines);
};
