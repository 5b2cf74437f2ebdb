#include "utilities/form_sub.h"

#include "widgets/announce.h"
#include "widgets/client_area.h"
#include "widgets/controls.h"
#include "widgets/look.h"
#include "widgets/menu_table.h"
#include "widgets/message_box.h"
#include "widgets/result_label.h"
#include "widgets/translated.h"
#include "widgets/twips.h"
#include "widgets/window_kinds.h"
#include "utilities/number_answers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace poteden {

namespace {

// The five operation keys in focus order, after the input.
struct OperationKey {
    ControlSpec control;
    SubAnswer (*answer)(std::string_view text);
    bool focusToInput;  // after an answer; the conversions leave the focus on the key
};

SubAnswer primeAnswer(std::string_view text) { return PrimeAnswer(text); }

// A key's spoken name says what it does with the number; its caption only names the topic.
constexpr ControlSpec operationKey(const char* name, const char* caption, Twips rect, const char* spoken)
{
    return {.name = name, .caption = caption, .rect = rect, .accessibleName = spoken};
}

constexpr OperationKey kOperationKeys[] = {
    {operationKey("cmdSubPrime", QT_TRANSLATE_NOOP("poteden::FormSub", "素数"), {120, 1020, 735, 315}, QT_TRANSLATE_NOOP("poteden::FormSub", "素数か調べる")), primeAnswer, true},
    {operationKey("cmdSubLeapY", QT_TRANSLATE_NOOP("poteden::FormSub", "うるう年"), {900, 1020, 855, 315}, QT_TRANSLATE_NOOP("poteden::FormSub", "うるう年か調べる")), LeapYearAnswer, true},
    {operationKey("cmdSubTo16", QT_TRANSLATE_NOOP("poteden::FormSub", "16進数"), {1800, 1020, 855, 315}, QT_TRANSLATE_NOOP("poteden::FormSub", "16進数にする")), HexAnswer, false},
    {operationKey("cmdSubTo8", QT_TRANSLATE_NOOP("poteden::FormSub", "8 進数"), {2700, 1020, 855, 315}, QT_TRANSLATE_NOOP("poteden::FormSub", "8進数にする")), OctalAnswer, false},
    {operationKey("cmdSubTo2", QT_TRANSLATE_NOOP("poteden::FormSub", "2 進数"), {3600, 1020, 855, 315}, QT_TRANSLATE_NOOP("poteden::FormSub", "2進数にする")), BinaryAnswer, false},
};

constexpr int kClientWidth = 4680;
constexpr int kClientHeight = 1455;

// The hint beside the input is its description for a screen reader.
constexpr ControlSpec kInput{.name = "TxtSubInput", .rect = {120, 180, 1395, 315}, .alignment = Qt::AlignRight,
                             .accessibleName = QT_TRANSLATE_NOOP("poteden::FormSub", "数値")};
constexpr ControlSpec kHint{.name = "LblHint", .caption = QT_TRANSLATE_NOOP("poteden::FormSub", "数値は半角で９ケタまでにしてね"), .rect = {1680, 120, 1815, 375},
                            .alignment = Qt::AlignLeft | Qt::AlignTop, .look = {.wrap = true}};
constexpr ControlSpec kAnswer{.name = "lblSubAnswer", .caption = QT_TRANSLATE_NOOP("poteden::FormSub", "答えは"), .rect = {960, 660, 2835, 255},
                              .alignment = Qt::AlignHCenter,
                              .look = {.frame = Frame::Single, .text = Ink::desktop(QPalette::WindowText),
                                       .ground = Ink::fixed(0x00FFFFC0)},
                              .accessibleName = QT_TRANSLATE_NOOP("poteden::FormSub", "答え")};
constexpr ControlSpec kClear{.name = "cmdSubClear", .caption = "Ｃ", .rect = {120, 660, 735, 315},
                             .accessibleName = QT_TRANSLATE_NOOP("poteden::FormSub", "クリア")};

enum class SubMenu { Back };
constexpr MenuRow<SubMenu> kMenus[] = {{"mnuBack", QT_TRANSLATE_NOOP("poteden::FormSub", "戻る(&B)"), MenuKind::Action, SubMenu::Back}};

}  // namespace

FormSub::FormSub(QWidget* owner)
    : QDialog(owner, kFixedDialog)
{
    setObjectName(QStringLiteral("FormSub"));
    setWindowTitle(tr("ぽてこ電卓２ 第２画面"));

    auto* menu = new QMenuBar(this);
    buildMenuBar(menu, kMenus,
                 [this](SubMenu, QAction* mnuBack) { connect(mnuBack, &QAction::triggered, this, &QWidget::close); });
    QWidget* client = makeClientArea(this, menu, kClientWidth, kClientHeight);

    TxtSubInput = makeTextBox(client, kInput);
    TxtSubInput->setMaxLength(9);
    TxtSubInput->setAttribute(Qt::WA_InputMethodEnabled, false);

    TxtSubInput->setAccessibleDescription(makeLabel(client, kHint)->text());
    lblSubAnswer = makeResultLabel(client, kAnswer);

    QWidget* previous = TxtSubInput;
    for (int i = 0; i < int(std::size(kOperationKeys)); ++i) {
        const OperationKey& op = kOperationKeys[i];
        QPushButton* key = makeButton(client, op.control);
        connect(key, &QPushButton::clicked, this, [this, i] { operationKey_Click(i); });
        setTabOrder(previous, key);
        previous = key;
    }
    QPushButton* cmdSubClear = makeButton(client, kClear);
    connect(cmdSubClear, &QPushButton::clicked, this, &FormSub::cmdSubClear_Click);
    setTabOrder(previous, cmdSubClear);

    TxtSubInput->setFocus();
}

// None of the controls takes Esc, so it reaches the window from whichever has the focus.
// A dialog would close on it; this one clears.
void FormSub::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        cmdSubClear_Click();
    else
        QDialog::keyPressEvent(event);
}

void FormSub::operationKey_Click(int index)
{
    const OperationKey& key = kOperationKeys[index];
    const SubAnswer answer = key.answer(utf8(TxtSubInput->text()));
    if (!answer) {
        refuse();
        return;
    }
    showAnswer(translated(kNumberTexts, answer->c_str()));
    if (key.focusToInput)
        TxtSubInput->setFocus();
}

void FormSub::cmdSubClear_Click()
{
    TxtSubInput->clear();
    showAnswer(QString());
    TxtSubInput->setFocus();
}

// The Japanese fonts that stand in for the design's have wider digits: a 30- or
// 32-digit base-2 answer only fits the answer line in a smaller face. The answer is
// said as well: the focus is on a key or the input, never on the answer line.
void FormSub::showAnswer(const QString& text)
{
    lblSubAnswer->showText(text);
    announce(lblSubAnswer, text);
}

void FormSub::refuse()
{
    showNotices(this, {InputRefusal()});
    TxtSubInput->setFocus();
}

}  // namespace poteden
