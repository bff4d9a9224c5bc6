#pragma once

#include <QStyledItemDelegate>

// Paints a cell of several lines (its text is HTML) as rich text over the
// style's background and selection, and sizes its row by that text; every
// other cell is plain text, painted and sized by the style.
class class_itemdelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit class_itemdelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
