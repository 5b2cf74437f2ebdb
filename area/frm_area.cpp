#include "area/frm_area.h"

#include "engine/table_order.h"
#include "widgets/announce.h"
#include "widgets/client_area.h"
#include "widgets/controls.h"
#include "widgets/look.h"
#include "widgets/menu_table.h"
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

constexpr Look kCaptionLook{.points = 9, .bold = true, .frame = Frame::Single};
constexpr Look kKeyLook{.points = 9.75, .bold = true};

// The label over each measurement box, tagged with its measure, whose caption it shows.
constexpr int tagOf(Measure measure) { return indexOf(measure); }
constexpr ControlSpec measureLabel(const char* name, Twips rect, Measure measure)
{
    return {.name = name, .rect = rect, .alignment = Qt::AlignHCenter, .look = kCaptionLook, .tag = tagOf(measure)};
}
constexpr ControlSpec kMeasureLabels[kMeasureCount] = {
    measureLabel("Label1", {120, 60, 1515, 255}, Measure::Height),
    measureLabel("Label2", {1680, 60, 1515, 255}, Measure::Base),
    measureLabel("Label3", {3240, 60, 1515, 255}, Measure::Top),
    measureLabel("Label7", {120, 600, 1515, 255}, Measure::Length),
    measureLabel("Label8", {1680, 600, 1515, 255}, Measure::Width),
    measureLabel("Label4", {3240, 600, 1515, 255}, Measure::Radius),
};
// The measurement boxes, element i of "txtInput" for the measure of index i.
constexpr ControlSpec measureBox(Twips rect, Measure measure)
{
    return {.name = "txtInput", .rect = rect, .index = indexOf(measure), .alignment = Qt::AlignRight};
}
constexpr ControlSpec kMeasureBoxes[kMeasureCount] = {
    measureBox({120, 300, 1515, 270}, Measure::Height),
    measureBox({1680, 300, 1515, 270}, Measure::Base),
    measureBox({3240, 300, 1515, 270}, Measure::Top),
    measureBox({120, 840, 1515, 270}, Measure::Length),
    measureBox({1680, 840, 1515, 270}, Measure::Width),
    measureBox({3240, 840, 1515, 270}, Measure::Radius),
};
static_assert(inNameOrder(kMeasureLabels, &ControlSpec::tag) && inNameOrder(kMeasureBoxes, &ControlSpec::index),
              "each row sits at its measure's index");

constexpr ControlSpec kClear{.name = "cmdClear", .caption = QT_TRANSLATE_NOOP("poteden::frmArea", "クリア(&C)"), .rect = {120, 1680, 1515, 375},
                             .tooltip = QT_TRANSLATE_NOOP("poteden::frmArea", "入力した値をクリアします"), .look = kKeyLook};
constexpr ControlSpec kResultCaption{.name = "lbl2", .caption = "", .rect = {1440, 1140, 1995, 255},
                                     .alignment = Qt::AlignHCenter, .look = kCaptionLook,
                                     .accessibleName = QT_TRANSLATE_NOOP("poteden::frmArea", "求めるもの")};
// The design paints the answer in the desktop's title-bar text colour, which Qt has no
// role for; on the desktops it was made for that colour is white.
constexpr ControlSpec kAnswer{.name = "lblAnswer", .caption = "", .rect = {1440, 1380, 1995, 255},
                              .alignment = Qt::AlignRight,
                              .look = {.frame = Frame::Single, .text = Ink::desktop(QPalette::WindowText),
                                       .ground = Ink::fixed(0x00FFFFFF), .indent = 3},
                              .accessibleName = QT_TRANSLATE_NOOP("poteden::frmArea", "答え")};
constexpr ControlSpec kKind{.name = "lblKind", .caption = "", .rect = {120, 3480, 1485, 255},
                            .alignment = Qt::AlignHCenter, .look = {.points = 9.75, .bold = true, .frame = Frame::Single},
                            .accessibleName = QT_TRANSLATE_NOOP("poteden::frmArea", "選んだ図形")};
// Every picture at the same place, element n of "ImgZ" for picture number n; each is
// described by its shape's name.
constexpr ControlSpec kDiagram{.name = "ImgZ", .rect = {1680, 3360, 3090, 1965}, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmArea", "図形の図"),
                               .role = QAccessible::Graphic};

// The keys stand in a grid of three columns, the clear key first, then the shape
// keys "cmdCalc" in shape order; their captions are the shapes' own.
constexpr std::array<ControlSpec, kShapeCount> shapeKeys()
{
    constexpr int columns[] = {120, 1680, 3240};
    constexpr int top = 1680, rowStep = 420, width = 1515, height = 375;
    std::array<ControlSpec, kShapeCount> keys{};
    for (int i = 0; i < kShapeCount; ++i) {
        const int cell = i + 1;
        keys[i] = {.name = "cmdCalc", .rect = {columns[cell % 3], top + rowStep * (cell / 3), width, height},
                   .index = i, .look = kKeyLook};
    }
    return keys;
}
constexpr std::array<ControlSpec, kShapeCount> kShapeKeys = shapeKeys();

enum class AreaMenu { Close, Shapes, ShowShapes, HideShapes, Help, HelpItem };
constexpr MenuRow<AreaMenu> kMenus[] = {
    {"mnuClose", QT_TRANSLATE_NOOP("poteden::frmArea", "やめる(&X)"), MenuKind::Action, AreaMenu::Close},
    {"mnuSub", QT_TRANSLATE_NOOP("poteden::frmArea", "図形表示(&S)"), MenuKind::Menu, AreaMenu::Shapes},
    {"mnuSubView", QT_TRANSLATE_NOOP("poteden::frmArea", "ひょうじ"), MenuKind::Item, AreaMenu::ShowShapes},
    {"mnuSubNon", QT_TRANSLATE_NOOP("poteden::frmArea", "いらない"), MenuKind::Item, AreaMenu::HideShapes},
    {"mnuHelp", QT_TRANSLATE_NOOP("poteden::frmArea", "へるぷ(&H)"), MenuKind::Menu, AreaMenu::Help},
    {"mnuHelpMe", QT_TRANSLATE_NOOP("poteden::frmArea", "そうさほうほう"), MenuKind::Item, AreaMenu::HelpItem},
};

}  // namespace

frmArea::frmArea() : frmArea(Services{}) {}

frmArea::frmArea(Services services) : QMainWindow(nullptr), services_(std::move(services))
{
    setObjectName(QStringLiteral("frmArea"));
    setWindowTitle(tr("ぽてこ電卓２ 面積・体積計算画面"));
    // A fixed single border with a minimise button and no maximise button.
    setWindowFlags(kFixedWindow);
    if (services_.programFolder.isEmpty())
        services_.programFolder = applicationFolder();

    client_ = makeClientArea(this, kClientWidth, kClientHeightKeys);
    buildControls(client_);
    buildMenu();

    Form_Load();
}

void frmArea::buildControls(QWidget* client)
{
    for (int i = 0; i < kMeasureCount; ++i) {
        const Measure measure = measureAt(i);
        ControlSpec labelRow = kMeasureLabels[i];
        labelRow.caption = MeasureCaption(measure);
        labelRow.context = kShapeTexts;
        QLabel* caption = makeLabel(client, labelRow);

        ControlSpec boxRow = kMeasureBoxes[i];
        boxRow.accessibleName = MeasureCaption(measure);
        boxRow.context = kShapeTexts;
        QLineEdit* box = makeTextBox(client, boxRow);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
        caption->setBuddy(box);
        txtInput[measure] = box;
    }

    lbl2 = makeResultLabel(client, kResultCaption);
    lblAnswer = makeResultLabel(client, kAnswer);

    cmdClear = makeButton(client, kClear);
    connect(cmdClear, &QPushButton::clicked, this, &frmArea::cmdClear_Click);
    cmdClear->installEventFilter(this);

    for (int i = 0; i < kShapeCount; ++i) {
        const Shape shape = shapeAt(i);
        ControlSpec row = kShapeKeys[i];
        row.caption = ShapeCaption(shape);
        row.context = kShapeTexts;
        QPushButton* key = makeButton(client, row);
        connect(key, &QPushButton::clicked, this, [this, shape] { cmdCalc_Click(shape); });
        key->installEventFilter(this);
        cmdCalc[i] = key;
    }

    for (const Diagram diagram : allDiagrams()) {
        ControlSpec row = kDiagram;
        row.index = diagramNumber(diagram);
        ImgZ[row.index] = placeControl(new DiagramView(diagram, client), row);
        if (diagram)
            ImgZ[row.index]->setAccessibleDescription(translated(kShapeTexts, ShapeCaption(*diagram)));
    }

    lblKind = makeResultLabel(client, kKind);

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
    buildMenuBar(menuBar(), kMenus, [this](AreaMenu role, QAction* action) {
        switch (role) {
        case AreaMenu::Close:
            connect(action, &QAction::triggered, this, &QWidget::close);
            break;
        case AreaMenu::ShowShapes:
            mnuSubView = action;
            connect(action, &QAction::triggered, this, &frmArea::mnuSubView_Click);
            break;
        case AreaMenu::HideShapes:
            mnuSubNon = action;
            connect(action, &QAction::triggered, this, &frmArea::mnuSubNon_Click);
            break;
        case AreaMenu::Help:
            // The menu title itself acts: every opening, by a click or by Alt+H, runs the help.
            connect(action->menu<QMenu*>(), &QMenu::aboutToShow, this, &frmArea::mnuHelp_Click);
            break;
        case AreaMenu::Shapes:
        case AreaMenu::HelpItem:  // the help's one item has no action of its own
            break;
        }
    });
}

void frmArea::Form_Load()
{
    setClientHeight(kClientHeightKeys);
    if (services_.otherInstanceRunning && services_.otherInstanceRunning()) {
        refused_ = true;
        showMessage(nullptr, tr("既に起動されています"), tr("システム起動エラー"));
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
    lblKind->showText(translated(kShapeTexts, out.KindCaption.c_str()));
    lbl2->showText(translated(kShapeTexts, out.ResultCaption.c_str()));
    if (out.Succeeded) {
        lblAnswer->showText(qs(out.AnswerCaption));
        announce(lblAnswer, lbl2->wholeText() + u' ' + qs(out.AnswerCaption));
        return;
    }
    showMessage(this, translated(kShapeTexts, out.ErrorMessage.c_str()), translated(kShapeTexts, out.ErrorTitle.c_str()),
                BoxIcon::Warning);
    txtInput[out.FocusInput]->setFocus(Qt::OtherFocusReason);
}

void frmArea::cmdClear_Click()
{
    for (QLineEdit* box : txtInput)
        box->setText(QStringLiteral("0"));
    lblAnswer->showText(QString());
    lbl2->showText(QString());
    lblKind->showText(QString());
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

void frmArea::setClientHeight(int twips) { setClientSize(client_, kClientWidth, twips); }

void frmArea::showDiagram(Diagram diagram)
{
    for (DiagramView* picture : ImgZ)
        picture->setVisible(picture->diagram() == diagram);
}

}  // namespace poteden
