#include "gps_base_dlg.h"

#include "class_dialog_keys.h"
#include "class_window_fit.h"

#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_window_icon.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>

gps_base_dlg::gps_base_dlg(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("gps_base_dlg"));
    resize(400, 300);
    setWindowTitle(QString());
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    set_window_icon();
    // The form's sizes are the least: a row or a count takes the room its text
    // needs in the language and font in use.
    class_window_fit::keep_fitting(this);
}

void gps_base_dlg::set_window_icon()
{
    class_window_icon::apply(this);
}

void gps_base_dlg::keyPressEvent(QKeyEvent* event)
{
    if (class_dialog_keys::escape(this, event))
        return;
    QDialog::keyPressEvent(event);
}

void gps_base_dlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(QString());
}

void gps_base_dlg::load_style_sheet()
{
    // Skin 0, not the selected skin: the viewer's dialogs are drawn for the first skin.
    class_skin_map skins;
    class_style_sheet::apply(this, skins.get_path(0, QStringLiteral("viewer"),
                                                  QString::fromLatin1(metaObject()->className()),
                                                  QStringLiteral("qss"), QStringLiteral("skin")));
}
