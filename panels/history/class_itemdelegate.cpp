#include "class_itemdelegate.h"

#include "class_tablemodel.h"
#include "history_log.h"
#include "td_log.h"

#include <QApplication>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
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

// The document the cell's HTML makes (paragraphs of a fixed line height and
// font, no margins), built from its lines directly: parsing the HTML of every
// row to size it costs twice as much.
QSize class_itemdelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!is_rich(index))
        return QStyledItemDelegate::sizeHint(option, index);
    QTextDocument document;
    QFont font(QString::fromLatin1(history_log::cell_font_family));
    font.setPointSize(history_log::cell_font_points);
    document.setDefaultFont(font);
    QTextBlockFormat paragraph;
    paragraph.setLineHeight(history_log::cell_line_height, QTextBlockFormat::FixedHeight);
    paragraph.setTopMargin(0);
    paragraph.setBottomMargin(0);
    paragraph.setLeftMargin(0);
    paragraph.setRightMargin(0);
    QTextCursor cursor(&document);
    const QStringList lines =
        index.data(class_tablemodel::plain_text_role).toString().split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i == 0)
            cursor.setBlockFormat(paragraph);
        else
            cursor.insertBlock(paragraph);
        cursor.insertText(lines[i].isEmpty() ? QString(QChar::Nbsp) : lines[i]);
    }
    document.setTextWidth(option.rect.width());
    return QSize(static_cast<int>(document.idealWidth()), static_cast<int>(document.size().height()));
}
