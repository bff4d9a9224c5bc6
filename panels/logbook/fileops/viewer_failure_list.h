#pragma once

#include "viewer_thread.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The text of a failed copy, move or delete: the owner's summary ("Copying failed: 3 of
// 19 ...") and, below it, each failed log with its cause, in the user's language. Log
// names come from the device: they are shown as text, never as markup, and a character
// that cannot be shown is replaced.
class viewer_failure_list
{
    Q_DECLARE_TR_FUNCTIONS(viewer_failure_list)

public:
    // Rich text for a message box.
    static QString html(const QString& summary, const QList<viewer_thread::failure>& failures);
    static QString cause_text(viewer_thread::cause why);
    static QString shown_name(const QString& name);

    // Logs named one by one; the rest are counted.
    static constexpr int listed = 10;
};
