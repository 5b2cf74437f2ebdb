#include "about/frm_about.h"

#include "about/gradient_bands.h"
#include "about/version_line.h"
#include "app_info.h"
#include "widgets/app_setup.h"
#include "widgets/controls.h"
#include "widgets/fitted_text.h"
#include "widgets/look.h"
#include "widgets/translated.h"
#include "widgets/twips.h"
#include "widgets/window_kinds.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace poteden {

namespace {

constexpr char kMailAddress[] = "potedenko@example.com";
constexpr char kWebPage[] = "https://www.example.com/poteden/";

constexpr int kClientWidth = 4950;
constexpr int kClientHeight = 3600;

// Labels paint no ground of their own, so the gradient shows through.
constexpr Ink kInk = Ink::desktop(QPalette::HighlightedText);
constexpr Ink kLinkInk = Ink::fixed(0x00FFFFFF);
constexpr Look kLinkLook{.points = 9, .bold = true, .underline = true, .text = kLinkInk};

constexpr ControlSpec kLabels[] = {
    {.name = "lblTitle", .caption = QT_TRANSLATE_NOOP("poteden::frmAbout", "ぽてこ電卓 ２"), .rect = {960, 240, 3525, 480},
     .alignment = Qt::AlignTop | Qt::AlignLeft, .look = {.points = 21.75, .bold = true, .text = kInk}},
    // No caption: the version line, known only at run time.
    {.name = "lblVersion", .rect = {1650, 1200, 2385, 225}, .alignment = Qt::AlignTop | Qt::AlignLeft,
     .look = {.points = 9, .text = kInk}},
    {.name = "lbl00", .caption = QT_TRANSLATE_NOOP("poteden::frmAbout", "作者：ぽてこ"), .rect = {1380, 1605, 2205, 330},
     .alignment = Qt::AlignTop | Qt::AlignLeft, .look = {.points = 9, .text = kInk}},
    {.name = "lblMail", .caption = kMailAddress, .rect = {1080, 1980, 2955, 255},
     .alignment = Qt::AlignTop | Qt::AlignHCenter, .look = kLinkLook, .accessibleName = kMailAddress,
     .role = QAccessible::Link},
    {.name = "lblURL", .caption = kWebPage, .rect = {180, 2280, 4575, 315},
     .alignment = Qt::AlignTop | Qt::AlignHCenter, .look = kLinkLook, .accessibleName = kWebPage,
     .role = QAccessible::Link},
};

// The separator above OK: a grey rule with a white one under it, so it reads as etched.
// Line1(1) is one pixel high, Line1(0) two.
constexpr ControlSpec kRules[] = {
    {.name = "Line1", .rect = {150, 2685, 4710, 15}, .index = 1, .look = {.ground = Ink::fixed(0x00808080)},
     .role = QAccessible::Separator},
    {.name = "Line1", .rect = {165, 2700, 4695, 30}, .index = 0, .look = {.ground = Ink::fixed(0x00FFFFFF)},
     .role = QAccessible::Separator},
};

constexpr Twips kIconBox{180, 360, 540, 540};
// A standard-size icon; the box shrinks from its designed 36 pixels to fit it.
constexpr int kIconPixels = 32;
constexpr ControlSpec kOkButton{"cmdOK", "OK", {3420, 2880, 1380, 345}};

}  // namespace

frmAbout::frmAbout(Opener opener, QWidget* parent) : QDialog(parent), opener_(std::move(opener))
{
    setWindowFlags(kFixedDialog);
    setWindowTitle(tr("ぽてこ電卓２のバージョン情報"));
    setFixedSize(twipsSize(kClientWidth, kClientHeight));
    // The background image covers every pixel, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildControls();
    Form_Load();
}

void frmAbout::buildControls()
{
    for (const ControlSpec& row : kLabels) {
        QLabel* label = makeLabel(this, row);
        if (!row.caption)
            showFittedText(label, qs(VersionLine(kVersion, kReleaseDate, utf8(translated(kVersionTexts, kDateForm)))),
                           label->font(), CutSide::End);
    }
    lblMail = findChild<QLabel*>(QStringLiteral("lblMail"));
    lblURL = findChild<QLabel*>(QStringLiteral("lblURL"));
    for (QLabel* link : {lblMail, lblURL}) {
        link->setCursor(Qt::UpArrowCursor);
        link->setFocusPolicy(Qt::StrongFocus);
        link->installEventFilter(this);
    }
    for (const ControlSpec& row : kRules)
        placeControl(new QFrame(this), row);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAccessibleName(tr("アイコン"));
    const QPixmap picture = appIcon().pixmap(QSize(kIconPixels, kIconPixels), devicePixelRatioF());
    picIcon->setPixmap(picture);
    // The box takes the size of its picture.
    picIcon->setGeometry(QRect(toPixels(kIconBox).topLeft(), picture.deviceIndependentSize().toSize()));

    cmdOK = makeButton(this, kOkButton);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    // OK first, as the window opens; Tab then walks the two links.
    setTabOrder(cmdOK, lblMail);
    setTabOrder(lblMail, lblURL);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::Form_Load()
{
    background_ = QImage(size(), QImage::Format_RGB32);
    background_.fill(palette().color(QPalette::Window));
    QPainter painter(&background_);
    for (const GradientBand& band : GradientBands()) {
        if (band.top >= background_.height())
            break;
        painter.fillRect(0, band.top, background_.width(), kGradientBandRows, QColor(0, 0, band.blue));
    }
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Drawn in logical pixels: on a high-DPI screen each band stays two rows of the design.
    painter.drawImage(rect(), background_);
    // A link paints no ground, so its focus mark is drawn here, round it, in its ink.
    for (const QLabel* link : {lblMail, lblURL}) {
        if (link->hasFocus()) {
            painter.setPen(QPen(kLinkInk.colour(), 1, Qt::DotLine));
            painter.drawRect(link->geometry().adjusted(0, 0, -1, -1));
        }
    }
    QDialog::paintEvent(event);
}

// Labels have no click of their own: the press is taken here so the release
// comes back to the same label, and a release outside it cancels, as with a
// button. The second half of a double click is no new click, so a double click
// opens the address once, not twice. From the keyboard, Enter or Space on a link
// opens it; Enter never reaches OK from there.
bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lblMail && watched != lblURL)
        return QDialog::eventFilter(watched, event);
    auto* label = static_cast<QLabel*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update(label->geometry());
        return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
            return false;
        label == lblMail ? lblMail_Click() : lblURL_Click();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        secondHalfOfDoubleClick_ = event->type() == QEvent::MouseButtonDblClick;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool click = !secondHalfOfDoubleClick_ && label->rect().contains(mouse->position().toPoint());
        secondHalfOfDoubleClick_ = false;
        if (click)
            label == lblMail ? lblMail_Click() : lblURL_Click();
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void frmAbout::lblMail_Click()
{
    if (opener_)
        opener_(QUrl(QStringLiteral("mailto:") + lblMail->text()));
}

void frmAbout::lblURL_Click()
{
    if (opener_)
        opener_(QUrl(lblURL->text()));
}

}  // namespace poteden
