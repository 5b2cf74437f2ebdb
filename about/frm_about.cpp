#include "about/frm_about.h"

#include "about/gradient_bands.h"
#include "about/version_line.h"
#include "app_info.h"
#include "widgets/app_setup.h"
#include "widgets/controls.h"
#include "widgets/fitted_text.h"
#include "widgets/look.h"
#include "widgets/twips.h"
#include "widgets/window_kinds.h"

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

enum class Ink { HighlightText, White };

struct LabelSpec {
    ControlSpec control;  // no caption: the version line, known only at run time
    double points;
    bool bold;
    bool underline;
    Ink ink;
    bool centred;
    bool link;
};

const LabelSpec kLabels[] = {
    {{"lblTitle", "ぽてこ電卓 ２", {960, 240, 3525, 480}}, 21.75, true, false, Ink::HighlightText, false, false},
    {{"lblVersion", nullptr, {1650, 1200, 2385, 225}}, 9, false, false, Ink::HighlightText, false, false},
    {{"lbl00", "作者：ぽてこ", {1380, 1605, 2205, 330}}, 9, false, false, Ink::HighlightText, false, false},
    {{"lblMail", kMailAddress, {1080, 1980, 2955, 255}}, 9, true, true, Ink::White, true, true},
    {{"lblURL", kWebPage, {180, 2280, 4575, 315}}, 9, true, true, Ink::White, true, true},
};

// The separator above OK: a grey rule with a white one under it, so it reads as etched.
struct RuleSpec {
    const char* name;
    int left, top, right;  // twips; the rule runs from left up to, not including, right
    std::uint32_t colour;  // 0x00BBGGRR
    int rows;              // thickness in pixels, downwards from top
};

constexpr RuleSpec kRules[] = {
    {"Line1(1)", 150, 2685, 4860, 0x00808080, 1},
    {"Line1(0)", 165, 2700, 4860, 0x00FFFFFF, 2},
};

constexpr Twips kIconBox{180, 360, 540, 540};
// A standard-size icon; the box shrinks from its designed 36 pixels to fit it.
constexpr int kIconPixels = 32;
constexpr ControlSpec kOkButton{"cmdOK", "OK", {3420, 2880, 1380, 345}};

QRect ruleRect(const RuleSpec& rule)
{
    const QPoint from = twipsPoint(rule.left, rule.top);
    return {from.x(), from.y(), twipsToPixels(rule.right) - from.x(), rule.rows};
}

}  // namespace

frmAbout::frmAbout(Opener opener, QWidget* parent) : QDialog(parent), opener_(std::move(opener))
{
    setWindowFlags(kFixedDialog);
    setWindowTitle(qs("ぽてこ電卓２のバージョン情報"));
    setFixedSize(twipsSize(kClientWidth, kClientHeight));
    // The background image covers every pixel, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildControls();
    Form_Load();
}

void frmAbout::buildControls()
{
    const QColor highlightText = palette().color(QPalette::HighlightedText);
    for (const LabelSpec& entry : kLabels) {
        QLabel* label = makeLabel(this, entry.control);
        label->setFont(uiFont(entry.points, entry.bold, entry.underline));
        label->setAlignment(Qt::AlignTop | (entry.centred ? Qt::AlignHCenter : Qt::AlignLeft));
        if (!entry.control.caption)
            showFittedText(label, qs(VersionLine(kVersion, kReleaseDate)), label->font(), CutSide::End);
        // Labels draw no background of their own, so the gradient shows through.
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText,
                     entry.ink == Ink::White ? QColor(bgr(0x00FFFFFF)) : highlightText);
        label->setPalette(ink);
        if (entry.link) {
            label->setCursor(Qt::UpArrowCursor);
            label->installEventFilter(this);
        }
    }
    lblMail = findChild<QLabel*>(QStringLiteral("lblMail"));
    lblURL = findChild<QLabel*>(QStringLiteral("lblURL"));

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const QPixmap picture = appIcon().pixmap(QSize(kIconPixels, kIconPixels), devicePixelRatioF());
    picIcon->setPixmap(picture);
    // The box takes the size of its picture.
    picIcon->setGeometry(QRect(toPixels(kIconBox).topLeft(), picture.deviceIndependentSize().toSize()));

    cmdOK = makeButton(this, kOkButton);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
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
    for (const RuleSpec& rule : kRules)
        painter.fillRect(ruleRect(rule), QColor(bgr(rule.colour)));
    QDialog::paintEvent(event);
}

// Labels have no click of their own: the press is taken here so the release
// comes back to the same label, and a release outside it cancels, as with a
// button. The second half of a double click is no new click, so a double click
// opens the address once, not twice.
bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lblMail && watched != lblURL)
        return QDialog::eventFilter(watched, event);
    auto* label = static_cast<QLabel*>(watched);
    switch (event->type()) {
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
