#include "class_style_sheet.h"

#include "class_skin_map.h"
#include "td_log.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QStyle>
#include <QWidget>

bool class_style_sheet::read(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    text = QString::fromLatin1(bytes);
    return true;
}

bool class_style_sheet::apply(QWidget* widget, const QString& path)
{
    QString text;
    if (!read(path, text))
        return false;
    // The same sheet again would only polish the widget and all its children
    // anew (every panel gets the start skin right after it set its own).
    if (widget->styleSheet() == text)
        return true;
    // Under a sheet of its own or of a parent's, Qt restyles the children of a
    // widget that was not polished yet only when they are: those polished
    // already (the contents of a scroll area, a button measured early) would
    // keep the rules they had.
    const bool restyle_polished =
        widget->style() != QApplication::style() && !widget->testAttribute(Qt::WA_WState_Polished);
    widget->setStyleSheet(text);
    if (restyle_polished)
        for (QWidget* child : widget->findChildren<QWidget*>())
            if (child->testAttribute(Qt::WA_WState_Polished)) {
                child->style()->unpolish(child);
                child->style()->polish(child);
                QEvent changed(QEvent::StyleChange);
                QApplication::sendEvent(child, &changed);
            }
    return true;
}

bool class_style_sheet::apply_or_report(QWidget* widget, const QString& path)
{
    if (apply(widget, path))
        return true;
    qCDebug(TD_LOG) << "slot_change_skin::open qss file fail::" << path;
    return false;
}

QString class_style_sheet::skin_path(const QWidget* widget, int skin_id, const QString& module)
{
    class_skin_map skin;
    return skin.get_path(skin_id, module, QString::fromLatin1(widget->metaObject()->className()),
                         QStringLiteral("qss"), QStringLiteral("skin"));
}
