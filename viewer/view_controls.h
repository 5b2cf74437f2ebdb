// The viewer's own controls: a text box and a picture box that take files dropped
// from the desktop, and the row painting of the folder list.
//
// Both drop targets take a drag only when it carries local files (text/uri-list)
// and the source allows copying; the drop effect is then copy. Anything else, the
// text box's own selected text included, is refused, so text is never dropped or
// moved into the box. A drop hands on the first local file's path, whatever its
// extension, after the drop itself has finished.
#pragma once

#include <QPixmap>
#include <QPlainTextEdit>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QWidget>

class QMimeData;

namespace poteden {

// The path of the first local file a drag carries; empty when it carries none.
QString firstDroppedFile(const QMimeData* data);

class TextDisplay : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextDisplay(QWidget* parent = nullptr);

signals:
    void fileDropped(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// Shows its picture at the picture's own size, in logical pixels, from its
// top-left corner; it takes the picture's size. The empty picture leaves the size
// as it was. A drag started on the picture carries it out as an image.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    void fileDropped(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPixmap picture_;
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
