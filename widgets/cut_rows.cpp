#include "widgets/cut_rows.h"

#include "widgets/fitted_text.h"
#include "widgets/tool_tip_lines.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace poteden {

namespace {

class MiddleCutDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        shown.text = cutText(shown);
        style(shown)->drawControl(QStyle::CE_ItemViewItem, &shown, painter, shown.widget);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        QString whole = index.data(Qt::ToolTipRole).toString();
        if (whole.isEmpty() && cutText(row) != row.text)
            whole = row.text;
        if (whole.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), toolTipLines(whole, event->globalPos(), view), view);
        return true;
    }

private:
    static const QStyle* style(const QStyleOptionViewItem& row)
    {
        return row.widget ? row.widget->style() : QApplication::style();
    }

    // The row's text as much as its text area holds; the style keeps a margin of
    // the focus frame's and a pixel more at both sides of that area.
    static QString cutText(const QStyleOptionViewItem& row)
    {
        const QStyle* s = style(row);
        const int margin = s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
        const QRect area = s->subElementRect(QStyle::SE_ItemViewItemText, &row, row.widget);
        return middleCutText(row.text, row.font, area.width() - 2 * margin);
    }
};

}  // namespace

void cutRowsInMiddle(QAbstractItemView* view)
{
    view->setItemDelegate(new MiddleCutDelegate(view));
    // The delegate hands the style a text that fits; the style must not cut it again.
    view->setTextElideMode(Qt::ElideNone);
}

}  // namespace poteden
