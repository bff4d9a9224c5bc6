/*
 * Builds the rich text of a failure report: the summary, then one line for each failure up to the
 * limit "listed", then a count of the rest. html() takes the wording from shown_name() and
 * cause_text() and escapes it last, so markup in a name or a translation shows as text.
 */
#include "viewer_failure_list.h"

#include "position_log_ctrl.h"

#include <QStringList>

QString viewer_failure_list::cause_text(viewer_thread::cause why)
{
    // Without a default label the compiler can warn about a cause that has no text; a value
    // outside the enum falls through to the empty string.
    switch (why) {
    case viewer_thread::cause::disk_full:
        return tr("the disk is full");
    case viewer_thread::cause::unplugged:
        return tr("the device was unplugged");
    case viewer_thread::cause::bad_name:
        return tr("its name cannot be the name of a file on this PC");
    case viewer_thread::cause::not_on_device:
        return tr("it is not on the device");
    case viewer_thread::cause::unreadable:
        return tr("it could not be read from the device");
    case viewer_thread::cause::unwritable:
        return tr("it could not be written on this PC");
    case viewer_thread::cause::not_removed:
        return tr("it was copied, but the device did not delete it");
    case viewer_thread::cause::not_recorded:
        return tr("it was copied, but stays on the device until the device's list of its logs is on this PC");
    case viewer_thread::cause::not_deleted:
        return tr("the device did not delete it");
    case viewer_thread::cause::pc_not_deleted:
        return tr("it could not be deleted from this PC");
    }
    return QString();
}

QString viewer_failure_list::shown_name(const QString& name)
{
    if (name.isEmpty())
        return tr("(no name)");
    if (name == QLatin1String(position_log_ctrl::file_name))
        return tr("the device's list of its logs (%1)").arg(name);
    QString shown;
    // A line break or a text direction mark in a name becomes a visible replacement character, so
    // it cannot disturb the list.
    for (const QChar c : name)
        shown += c.isPrint() ? c : QChar(QChar::ReplacementCharacter);
    return shown;
}

QString viewer_failure_list::html(const QString& summary, const QList<viewer_thread::failure>& failures)
{
    QStringList lines;
    // Both values go into one arg() call: chained calls would also replace a "%2" that is part of
    // a name.
    for (int i = 0; i < failures.size() && i < listed; ++i)
        lines << tr("%1: %2")
                     .arg(shown_name(failures.at(i).name), cause_text(failures.at(i).why))
                     .toHtmlEscaped();
    // With three failures beyond the limit, %n becomes 3.
    if (failures.size() > listed)
        lines << tr("and %n more", "", failures.size() - listed).toHtmlEscaped();
    QString text = QStringLiteral("<p>") + summary.toHtmlEscaped() + QStringLiteral("</p>");
    if (!lines.isEmpty())
        text += QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    return text;
}
