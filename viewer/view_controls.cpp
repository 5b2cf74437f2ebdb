#include "viewer/view_controls.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace poteden {

namespace {

constexpr int kIndentPerLevel = 8;

// The answer to a drag passing over a drop target.
void answerDrag(QDragMoveEvent* event)
{
    if (!firstDroppedFile(event->mimeData()).isEmpty() && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// The dropped file's path, or empty when the drop is refused.
QString takeDrop(QDropEvent* event)
{
    const QString path = firstDroppedFile(event->mimeData());
    if (path.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return {};
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return path;
}

}  // namespace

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

TextDisplay::TextDisplay(QWidget* parent) : QPlainTextEdit(parent) {}

void TextDisplay::dragEnterEvent(QDragEnterEvent* event) { answerDrag(event); }

void TextDisplay::dragMoveEvent(QDragMoveEvent* event) { answerDrag(event); }

void TextDisplay::dropEvent(QDropEvent* event)
{
    const QString path = takeDrop(event);
    if (!path.isEmpty())
        emit fileDropped(path);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setAcceptDrops(true); }

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (!picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    pressedAt_ = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton) || picture_.isNull() ||
        (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    pressed_ = false;
    auto* data = new QMimeData;
    data->setImageData(picture_.toImage());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void PictureBox::dragEnterEvent(QDragEnterEvent* event) { answerDrag(event); }

void PictureBox::dragMoveEvent(QDragMoveEvent* event) { answerDrag(event); }

void PictureBox::dropEvent(QDropEvent* event)
{
    const QString path = takeDrop(event);
    if (!path.isEmpty())
        emit fileDropped(path);
}

void FolderRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(option.rect.left() + index.data(kDepthRole).toInt() * kIndentPerLevel);
    QStyledItemDelegate::paint(painter, indented, index);
}

QSize FolderRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(index.data(kDepthRole).toInt() * kIndentPerLevel, 0);
}

}  // namespace poteden
