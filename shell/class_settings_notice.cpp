/*
 * Collects one line for each settings file that could not be read and each folder that cannot be
 * written, then logs them and shows them in a single message box; show() calls text() itself and
 * opens nothing when it is empty.
 */
#include "class_settings_notice.h"

#include "class_message_box.h"
#include "class_user_dir.h"
#include "td_log.h"

#include <QDir>

QString class_settings_notice::text()
{
    QStringList lines;
    for (const QString& file : class_user_dir::unreadable_files())
        lines << tr("Your settings file %1 could not be read. The program uses its shipped settings in its "
                    "place and leaves the file as it is.")
                     .arg(QDir::toNativeSeparators(file).toHtmlEscaped());
    for (const QString& folder : class_user_dir::unwritable_folders()) {
        // Only the displayed name is converted and escaped, as the message contains markup; the
        // comparison below needs the folder unchanged.
        const QString name = QDir::toNativeSeparators(folder).toHtmlEscaped();
        lines << (folder == class_user_dir::config_path()
                      ? tr("The settings folder %1 cannot be written: settings you change will not be kept.")
                      : tr("The data folder %1 cannot be written: positioning logs cannot be copied or moved "
                           "to the PC."))
                     .arg(name);
    }
    return lines.join(QStringLiteral("<br><br>"));
}

QDialog* class_settings_notice::show(QWidget* window)
{
    const QString said = text();
    if (said.isEmpty())
        return nullptr;
    qCWarning(TD_LOG).noquote() << "class_settings_notice:"
                                << QString(said).replace(QStringLiteral("<br><br>"), QStringLiteral(" "));
    // open() returns at once and the box deletes itself on closing, so callers must not use the
    // returned pointer after that.
    auto* box = new class_message_box(tr("Attention"), said, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
