#include "area/frm_area.h"

#include "engine/table_order.h"
#include "widgets/controls.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/result_label.h"
#include "widgets/window_kinds.h"
#include "platform/app_folder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace poteden {

namespace {

constexpr int kClientWidth = 4785;
// With the panel hidden the window ends just below the last row of keys, above the
// pictures; with it shown, just below the pictures with the margin of the left edge.
constexpr int kClientHeightKeys = 3360;
constexpr int kClientHeightPanel = 5445;

// One measurement box and the label above it; the caption is the measure's own.
struct InputSpec {
    Measure measure;
    const char* labelName;
    Twips labelRect;
    Twips boxRect;
};
constexpr InputSpec kInputs[kMeasureCount] = {
    {Measure::Height, "Label1", {120, 60, 1515, 255}, {120, 300, 1515, 270}},
    {Measure::Base, "Label2", {1680, 60, 1515, 255}, {1680, 300, 1515, 270}},
    {Measure::Top, "Label3", {3240, 60, 1515, 255}, {3240, 300, 1515, 270}},
    {Measure::Length, "Label7", {120, 600, 1515, 255}, {120, 840, 1515, 270}},
    {Measure::Width, "Label8", {1680, 600, 1515, 255}, {1680, 840, 1515, 270}},
    {Measure::Radius, "Label4", {3240, 600, 1515, 255}, {3240, 840, 1515, 270}},
};
static_assert(inNameOrder(kInputs, &InputSpec::measure), "each row sits at its measure's index");

constexpr ControlSpec kClear{"cmdClear", "クリア(&C)", {120, 1680, 1515, 375}, "入力した値をクリアします"};
constexpr ControlSpec kResultCaption{"lbl2", "", {1440, 1140, 1995, 255}};
constexpr ControlSpec kAnswer{"lblAnswer", "", {1440, 1380, 1995, 255}};
constexpr ControlSpec kKind{"lblKind", "", {120, 3480, 1485, 255}};
constexpr Twips kDiagramRect{1680, 3360, 3090, 1965};

// The keys stand in a grid of three columns, the clear key first, then the shape
// keys in shape order.
constexpr std::array<int, 3> kKeyColumns{120, 1680, 3240};
constexpr int kKeyTop = 1680, kKeyRowStep = 420, kKeyWidth = 1515, kKeyHeight = 375;

Twips shapeKeyRect(Shape shape)
{
    const int cell = indexOf(shape) + 1;
    return {kKeyColumns[cell % 3], kKeyTop + kKeyRowStep * (cell / 3), kKeyWidth, kKeyHeight};
}

}  // namespace

frmArea::frmArea() : frmArea(Services{}) {}

frmArea::frmArea(Services services) : QMainWindow(nullptr), services_(std::move(services))
{
    setObjectName(QStringLiteral("frmArea"));
    setWindowTitle(qs("ぽてこ電卓２ 面積・体積計算画面"));
    // A fixed single border with a minimise button and no maximise button.
    setWindowFlags(kFixedWindow);
    if (services_.programFolder.isEmpty())
        services_.programFolder = applicationFolder();

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    buildControls(client_);
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
}

void frmArea::buildControls(QWidget* client)
{
    const QFont captionFont = uiFont(9, true);
    const QFont keyFont = uiFont(9.75, true);

    for (const InputSpec& input : kInputs) {
        const char* measure = MeasureCaption(input.measure);
        QLabel* caption = makeLabel(client, {input.labelName, measure, input.labelRect}, Qt::AlignHCenter);
        setSingleBorder(caption);
        caption->setFont(captionFont);

        const std::string name = utf8(indexedName("txtInput", indexOf(input.measure)));
        QLineEdit* box = makeTextBox(client, {name.c_str(), "", input.boxRect}, Qt::AlignRight);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->setAccessibleName(qs(measure));
        box->installEventFilter(this);
        caption->setBuddy(box);
        txtInput[input.measure] = box;
    }

    lbl2 = makeLabel(client, kResultCaption, Qt::AlignHCenter);
    setSingleBorder(lbl2);
    lbl2->setFont(captionFont);

    lblAnswer = makeResultLabel(client, kAnswer, Qt::AlignRight, "答え");
    setSingleBorder(lblAnswer);
    lblAnswer->setIndent(3);
    // The design paints it in the desktop's title-bar text colour, which Qt has no
    // role for; on the desktops it was made for that colour is white.
    setColors(lblAnswer, QApplication::palette().color(QPalette::WindowText), Qt::white);

    cmdClear = makeButton(client, kClear);
    cmdClear->setFont(keyFont);
    connect(cmdClear, &QPushButton::clicked, this, &frmArea::cmdClear_Click);
    cmdClear->installEventFilter(this);

    for (int i = 0; i < kShapeCount; ++i) {
        const Shape shape = shapeAt(i);
        const std::string name = utf8(indexedName("cmdCalc", i));
        QPushButton* key = makeButton(client, {name.c_str(), ShapeCaption(shape), shapeKeyRect(shape)});
        key->setFont(keyFont);
        connect(key, &QPushButton::clicked, this, [this, shape] { cmdCalc_Click(shape); });
        key->installEventFilter(this);
        cmdCalc[i] = key;
    }

    for (const Diagram diagram : allDiagrams()) {
        const int number = diagramNumber(diagram);
        ImgZ[number] = new DiagramView(diagram, client);
        ImgZ[number]->setObjectName(indexedName("ImgZ", number));
        ImgZ[number]->setGeometry(toPixels(kDiagramRect));
    }

    lblKind = makeLabel(client, kKind, Qt::AlignHCenter);
    setSingleBorder(lblKind);
    lblKind->setFont(keyFont);

    // Tab and Enter walk the boxes, the clear key and the shape keys, then start over.
    QWidget* previous = cmdCalc[kShapeCount - 1];
    for (QWidget* next : txtInput) {
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, cmdClear);
    previous = cmdClear;
    for (QWidget* next : cmdCalc) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void frmArea::buildMenu()
{
    QAction* mnuClose = menuBar()->addAction(qs("やめる(&X)"));
    mnuClose->setObjectName(QStringLiteral("mnuClose"));
    connect(mnuClose, &QAction::triggered, this, &QWidget::close);

    QMenu* mnuSub = menuBar()->addMenu(qs("図形表示(&S)"));
    mnuSub->setObjectName(QStringLiteral("mnuSub"));
    mnuSubView = mnuSub->addAction(qs("ひょうじ"));
    mnuSubView->setObjectName(QStringLiteral("mnuSubView"));
    connect(mnuSubView, &QAction::triggered, this, &frmArea::mnuSubView_Click);
    mnuSubNon = mnuSub->addAction(qs("いらない"));
    mnuSubNon->setObjectName(QStringLiteral("mnuSubNon"));
    connect(mnuSubNon, &QAction::triggered, this, &frmArea::mnuSubNon_Click);

    // The menu title itself acts: every opening, by a click or by Alt+H, runs the help.
    QMenu* mnuHelp = menuBar()->addMenu(qs("へるぷ(&H)"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp, &QMenu::aboutToShow, this, &frmArea::mnuHelp_Click);
    QAction* mnuHelpMe = mnuHelp->addAction(qs("そうさほうほう"));
    mnuHelpMe->setObjectName(QStringLiteral("mnuHelpMe"));
}

void frmArea::Form_Load()
{
    setClientHeight(kClientHeightKeys);
    if (services_.otherInstanceRunning && services_.otherInstanceRunning()) {
        refused_ = true;
        showMessage(nullptr, qs("既に起動されています"), qs("システム起動エラー"));
        // Ends the event loop without closing anything: no window's close step runs.
        QCoreApplication::exit(1);
        return;
    }
    for (DiagramView* picture : ImgZ)
        picture->hide();
    if (services_.placement)
        move(services_.placement());
    mnuSubNon->setEnabled(false);
}

void frmArea::cmdCalc_Click(Shape shape)
{
    MeasureTexts texts;
    for (int i = 0; i < kMeasureCount; ++i)
        texts.values[i] = utf8(txtInput.values[i]->text());
    const ShapeOutcome out = EvaluateShape(shape, texts);
    showDiagram(shape);
    for (int i = 0; i < kMeasureCount; ++i)
        txtInput.values[i]->setText(qs(out.Inputs.values[i]));
    lblKind->setText(qs(out.KindCaption));
    lbl2->setText(qs(out.ResultCaption));
    if (out.Succeeded) {
        lblAnswer->showText(qs(out.AnswerCaption));
        return;
    }
    showMessage(this, qs(out.ErrorMessage), qs(out.ErrorTitle), BoxIcon::Warning);
    txtInput[out.FocusInput]->setFocus(Qt::OtherFocusReason);
}

void frmArea::cmdClear_Click()
{
    for (QLineEdit* box : txtInput)
        box->setText(QStringLiteral("0"));
    lblAnswer->showText(QString());
    lbl2->clear();
    lblKind->clear();
    showDiagram(kBlankDiagram);
}

void frmArea::mnuSubView_Click()
{
    setClientHeight(kClientHeightPanel);
    mnuSubView->setEnabled(false);
    mnuSubNon->setEnabled(true);
}

void frmArea::mnuSubNon_Click()
{
    setClientHeight(kClientHeightKeys);
    mnuSubNon->setEnabled(false);
    mnuSubView->setEnabled(true);
}

void frmArea::mnuHelp_Click()
{
    const QString problem = startHelpProgram(services_.programFolder, services_.startProgram);
    if (!problem.isEmpty())
        showMessage(this, problem);
}

void frmArea::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

bool frmArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Form_KeyDown(key))
            return true;
        for (QLineEdit* box : txtInput) {
            if (watched == box && !txtInput_KeyPress(key))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Enter passes the focus on as Tab does; neither a box nor a key ever sees it, so
// no key is pressed by it.
bool frmArea::Form_KeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    focusNextChild();
    return true;
}

// Only what a box would insert as a typed character is filtered: a printable
// character without Ctrl, Alt or Meta. Editing keys, shortcuts such as Ctrl+V and
// pasted text pass untouched.
bool frmArea::txtInput_KeyPress(const QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.front().isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return true;
    for (const QChar c : typed) {
        if (!(c >= u'0' && c <= u'9') && c != u'.')
            return false;
    }
    return true;
}

void frmArea::setClientHeight(int twips) { client_->setFixedSize(twipsSize(kClientWidth, twips)); }

void frmArea::showDiagram(Diagram diagram)
{
    for (DiagramView* picture : ImgZ)
        picture->setVisible(picture->diagram() == diagram);
}

}  // namespace poteden
