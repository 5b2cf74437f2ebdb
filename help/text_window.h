// A plain window that shows a help text to read: the calculator's read-me when no
// program of the desktop can open it, and the guides of the help program. The
// text can be scrolled, selected and copied, never changed; "閉じる(&C)" and Esc
// close the window.
//
//   auto* readme = new TextWindow(tr("ぽてこ電卓２ ヘルプ"), text, this);   // a window of its own
//   readme->setAttribute(Qt::WA_DeleteOnClose);
//   readme->show();
//
// The text is set in a fixed-width Japanese font, so that columns lined up with
// blanks stay lined up, and wraps at the window's edge. The window opens wide
// enough for lines of 96 half-width characters where the screen allows, centred
// over its parent's window when it has one, and whole on the screen; the user may
// resize it.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace poteden {

class TextWindow : public QWidget {
    Q_OBJECT

public:
    // `title` is the caption and what a screen reader calls the text.
    TextWindow(const QString& title, const QString& text, QWidget* parent = nullptr);

    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* txtText = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace poteden
