// The viewer's own controls: the drop handling of the text box and the picture box,
// the picture box itself, and the row painting of the folder list.
//
// A drop target takes a drag only when it carries local files (text/uri-list) and
// the source allows copying; the drop effect is then copy. Anything else, the text
// box's own selected text included, is refused, so text is never dropped or moved
// into the box. A drop hands on the first local file's path, whatever its
// extension, after the drop itself has finished.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QWidget>

class QMimeData;

namespace poteden {

// The path of the first local file a drag carries; empty when it carries none.
QString firstDroppedFile(const QMimeData* data);

// Makes `target` a drop target for files as promised above. It sees the drags before
// the target's own handlers, which never do: for a text box, give its viewport.
class FileDropTarget : public QObject {
    Q_OBJECT

public:
    explicit FileDropTarget(QWidget* target);

signals:
    void fileDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows its picture at the picture's own size, in logical pixels, from its
// top-left corner; it takes the picture's size. The empty picture leaves the size
// as it was. A drag started on the picture carries it out as an image. The
// picture is painted from the QImage itself, of which it makes no copy. With the
// focus it draws a focus mark round the part of it in sight.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QPoint pressedAt_;
    bool pressed_ = false;
};

// Folder-list rows indented by their depth below the volume's root (Qt::UserRole + 1).
class FolderRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kDepthRole = Qt::UserRole + 1;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace poteden
