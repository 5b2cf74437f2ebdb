#include "utilities/form_sub.h"

#include "widgets/controls.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/result_label.h"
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

constexpr OperationKey kOperationKeys[] = {
    {{"cmdSubPrime", "素数", {120, 1020, 735, 315}}, primeAnswer, true},
    {{"cmdSubLeapY", "うるう年", {900, 1020, 855, 315}}, LeapYearAnswer, true},
    {{"cmdSubTo16", "16進数", {1800, 1020, 855, 315}}, HexAnswer, false},
    {{"cmdSubTo8", "8 進数", {2700, 1020, 855, 315}}, OctalAnswer, false},
    {{"cmdSubTo2", "2 進数", {3600, 1020, 855, 315}}, BinaryAnswer, false},
};

constexpr int kClientWidth = 4680;
constexpr int kClientHeight = 1455;

constexpr ControlSpec kInput{"TxtSubInput", nullptr, {120, 180, 1395, 315}};
constexpr ControlSpec kHint{"LblHint", "数値は半角で９ケタまでにしてね", {1680, 120, 1815, 375}};
constexpr ControlSpec kAnswer{"lblSubAnswer", "答えは", {960, 660, 2835, 255}};
constexpr ControlSpec kClear{"cmdSubClear", "Ｃ", {120, 660, 735, 315}};

}  // namespace

FormSub::FormSub(QWidget* owner)
    : QDialog(owner, kFixedDialog)
{
    setObjectName(QStringLiteral("FormSub"));
    setWindowTitle(qs("ぽてこ電卓２ 第２画面"));

    auto* menu = new QMenuBar(this);
    QAction* mnuBack = menu->addAction(qs("戻る(&B)"));
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    connect(mnuBack, &QAction::triggered, this, &QWidget::close);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(kClientWidth, kClientHeight));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    TxtSubInput = makeTextBox(client, kInput, Qt::AlignRight);
    TxtSubInput->setMaxLength(9);
    TxtSubInput->setAttribute(Qt::WA_InputMethodEnabled, false);

    QLabel* LblHint = makeLabel(client, kHint);
    LblHint->setWordWrap(true);
    LblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblSubAnswer = makeResultLabel(client, kAnswer, Qt::AlignHCenter, "答え");
    setSingleBorder(lblSubAnswer);
    setColors(lblSubAnswer, lblSubAnswer->palette().color(QPalette::WindowText), QColor(bgr(0x00FFFFC0)));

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
    showAnswer(qs(*answer));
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
// 32-digit base-2 answer only fits the answer line in a smaller face.
void FormSub::showAnswer(const QString& text) { lblSubAnswer->showText(text); }

void FormSub::refuse()
{
    const Notice refusal = InputRefusal();
    showMessage(this, qs(refusal.text), qs(refusal.title));
    TxtSubInput->setFocus();
}

}  // namespace poteden
