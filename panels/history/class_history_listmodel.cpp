/*
 * Serves the five history types as rows 0 to 4. The order of the names is binding: the page passes
 * the clicked row on as the type number, so a moved name would stand over another type's records.
 */
#include "class_history_listmodel.h"

#include <QCoreApplication>

namespace {

const char* const type_names[] = {
    QT_TRANSLATE_NOOP("class_history_listmodel", "Command reception"),
    QT_TRANSLATE_NOOP("class_history_listmodel", "Sent message"),
    QT_TRANSLATE_NOOP("class_history_listmodel", "Setting change"),
    QT_TRANSLATE_NOOP("class_history_listmodel", "Positioning"),
    QT_TRANSLATE_NOOP("class_history_listmodel", "E-mail Address Notification Reception"),
};

} // namespace

class_history_listmodel::class_history_listmodel(class_bl_interface* bl_interface, QObject* parent)
    : QAbstractListModel(parent), bl_interface(bl_interface)
{
    // The untranslated names, which give the row count and bounds; data() translates from
    // type_names itself.
    for (const char* name : type_names)
        texts << QString::fromLatin1(name);
}

int class_history_listmodel::rowCount(const QModelIndex&) const
{
    return texts.size();
}

// Translated at each call, so that a language change needs no rebuild of the list.
QVariant class_history_listmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= texts.size() || role != Qt::DisplayRole)
        return QVariant();
    return QCoreApplication::translate("class_history_listmodel", type_names[index.row()]);
}

void class_history_listmodel::retranslate()
{
    // One signal covers rows 0 to 4, and the views then call data() for the current language.
    emit dataChanged(index(0), index(texts.size() - 1));
}
