#include "class_itemdelegate.h"

#include "class_tablemodel.h"
#include "td_log.h"

#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace {

// Whether the model made the cell's text HTML; a device's text never decides it.
bool is_rich(const QModelIndex& index)
{
    return index.data(class_tablemodel::rich_text_role).toBool();
}

} // namespace

class_itemdelegate::class_itemdelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    qCDebug(TD_LOG) << "vortel class_itemdelegate";
}

void class_itemdelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    painter->save();
    if (is_rich(index)) {
        QTextDocument document;
        document.setHtml(opt.text);
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        painter->translate(opt.rect.topLeft());
        document.drawContents(painter, QRectF(0, 0, opt.rect.width(), opt.rect.height()));
    } else {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }
    painter->restore();
}

QSize class_itemdelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!is_rich(index))
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextDocument document;
    document.setHtml(opt.text);
    document.setTextWidth(opt.rect.width());
    return QSize(static_cast<int>(document.idealWidth()), static_cast<int>(document.size().height()));
}
