/*
 * Qt pieces of the viewer window: FileDropTarget filters a widget's drag events, takes only copy
 * drags that carry a local file and emits that file's path on drop; PictureBox paints a QImage at
 * its logical size and drags a copy of it out; FolderRowDelegate indents each row by its depth
 * role.
 */
#include "viewer/view_controls.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrl>

namespace poteden {

namespace {

constexpr int kIndentPerLevel = 8;

}  // namespace

// The first local-file URL wins; others, such as web links, are skipped, and null or URL-less data
// gives an empty string.
QString firstDroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

FileDropTarget::FileDropTarget(QWidget* target) : QObject(target)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

// Enter, move and drop are consumed here, accepted or not, so the target widget never handles
// them; every other event passes on.
bool FileDropTarget::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!firstDroppedFile(drag->mimeData()).isEmpty() && (drag->possibleActions() & Qt::CopyAction)) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = firstDroppedFile(drop->mimeData());
        if (path.isEmpty() || !(drop->possibleActions() & Qt::CopyAction)) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        emit fileDropped(path);
        return true;
    }
    default:
        return false;
    }
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    // A null picture keeps the old size; deviceIndependentSize divides by the device pixel ratio,
    // so 2000 pixels at ratio 2 make a box 1000 wide.
    if (!picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    // The box may reach far past the viewport: the mark goes round the part in sight.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = visibleRegion().boundingRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    pressedAt_ = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    // A drag needs a left press inside the box and a move of at least startDragDistance in
    // Manhattan length: 3 right and 2 down count as 5.
    if (!pressed_ || !(event->buttons() & Qt::LeftButton) || picture_.isNull() ||
        (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared first, so the rest of this press starts no second drag.
    pressed_ = false;
    auto* data = new QMimeData;
    data->setImageData(picture_);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void FolderRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem indented(option);
    // Depth 3 moves the left edge 24 to the right; sizeHint adds the same width so the text still
    // fits.
    indented.rect.setLeft(option.rect.left() + index.data(kDepthRole).toInt() * kIndentPerLevel);
    QStyledItemDelegate::paint(painter, indented, index);
}

QSize FolderRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(index.data(kDepthRole).toInt() * kIndentPerLevel, 0);
}

}  // namespace poteden
