// The version window: the program's title, version line and author over a blue
// gradient, with the author's mail address and web page as links.
//
//   frmAbout w(desktopOpener(), this);   // centres itself over its parent when shown
//   w.exec();
//
// OK, Enter, Esc and the close box all close it. A click on a link, or Enter or
// Space on a link that has the focus, hands the address to `opener` and leaves the
// window open; whether the desktop managed to open it makes no difference to the
// window. Tab walks from OK to the two links, each marked by a dotted frame while it
// has the focus.
#pragma once

#include "platform/desktop_ports.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

namespace poteden {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(Opener opener, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void lblMail_Click();
    void lblURL_Click();

    Opener opener_;
    // Painted once at load; every repaint copies it, so nothing drawn is ever lost.
    QImage background_;
    bool secondHalfOfDoubleClick_ = false;
    QLabel* lblMail = nullptr;
    QLabel* lblURL = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace poteden
