/*
 * Turns status codes and errno values into short translated causes, and shows a cause under the
 * failed action in a modal box.
 */
#include "class_failure_message.h"

#include "class_message_box.h"
#include "norvik_error.h"

#include <cerrno>

QString class_failure_message::device_cause(int status)
{
    switch (status) {
    case NORVIK_NOT_CONNECTED:
    case NORVIK_NOT_STARTED:
    case NORVIK_ROUTER_NOT_STARTED:
        return tr("The device is not connected.");
    case NORVIK_TIME_OUT:
        return tr("The device did not answer.");
    case NORVIK_NOT_SUPPORTED:
        return tr("The device does not support this.");
    // Every status not listed ends here, so ask for a cause only after a failure.
    default:
        // The link reports a refusal and a missing answer alike.
        return tr("The device did not accept the request.");
    }
}

QString class_failure_message::file_cause(int error_number)
{
    // The caller passes errno as saved right after the failing call, since later calls may
    // overwrite it.
    switch (error_number) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return tr("The disk is full.");
    case EACCES:
    case EPERM:
    case EROFS:
        return tr("The file may not be written there.");
    default:
        return tr("The file could not be written.");
    }
}

void class_failure_message::show(const QString& what, const QString& cause)
{
    show(what, QStringList{cause});
}

void class_failure_message::show(const QString& what, const QStringList& cause_lines)
{
    // Plain text: a cause may follow a name the user typed.
    QString text = what.toHtmlEscaped();
    // Each line is escaped before joining, so only the breaks added here act as markup; an empty
    // list leaves just the first line.
    for (const QString& line : cause_lines)
        text += QStringLiteral("<br>") + line.toHtmlEscaped();
    class_message_box box(tr("Failed"), text, QMessageBox::Ok);
    box.exec();
}
