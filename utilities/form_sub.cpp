#include "utilities/form_sub.h"

#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/twips.h"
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
    const char* name;
    const char* caption;
    Twips rect;
    SubAnswer (*answer)(std::string_view text);
    bool focusToInput;  // after an answer; the conversions leave the focus on the key
};

SubAnswer primeAnswer(std::string_view text) { return PrimeAnswer(text); }

constexpr OperationKey kOperationKeys[] = {
    {"cmdSubPrime", "素数", {120, 1020, 735, 315}, primeAnswer, true},
    {"cmdSubLeapY", "うるう年", {900, 1020, 855, 315}, LeapYearAnswer, true},
    {"cmdSubTo16", "16進数", {1800, 1020, 855, 315}, HexAnswer, false},
    {"cmdSubTo8", "8 進数", {2700, 1020, 855, 315}, OctalAnswer, false},
    {"cmdSubTo2", "2 進数", {3600, 1020, 855, 315}, BinaryAnswer, false},
};

constexpr int kClientWidth = 4680;
constexpr int kClientHeight = 1455;

QPushButton* makeKey(QWidget* parent, const char* name, const char* caption, const Twips& rect)
{
    auto* key = new QPushButton(QString::fromUtf8(caption), parent);
    key->setObjectName(QString::fromUtf8(name));
    key->setGeometry(toPixels(rect));
    // No key is the default: Enter presses none of them.
    key->setAutoDefault(false);
    return key;
}

}  // namespace

FormSub::FormSub(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSub"));
    setWindowTitle(QString::fromUtf8("ぽてこ電卓２ 第２画面"));

    auto* menu = new QMenuBar(this);
    QAction* mnuBack = menu->addAction(QString::fromUtf8("戻る(&B)"));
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

    TxtSubInput = new QLineEdit(client);
    TxtSubInput->setObjectName(QStringLiteral("TxtSubInput"));
    TxtSubInput->setGeometry(toPixels({120, 180, 1395, 315}));
    TxtSubInput->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtSubInput->setMaxLength(9);
    TxtSubInput->setAttribute(Qt::WA_InputMethodEnabled, false);

    auto* LblHint = new QLabel(QString::fromUtf8("数値は半角で９ケタまでにしてね"), client);
    LblHint->setObjectName(QStringLiteral("LblHint"));
    LblHint->setGeometry(toPixels({1680, 120, 1815, 375}));
    LblHint->setWordWrap(true);
    LblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblSubAnswer = new QLabel(QString::fromUtf8("答えは"), client);
    lblSubAnswer->setObjectName(QStringLiteral("lblSubAnswer"));
    lblSubAnswer->setGeometry(toPixels({960, 660, 2835, 255}));
    lblSubAnswer->setAlignment(Qt::AlignCenter);
    lblSubAnswer->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblSubAnswer->setAutoFillBackground(true);
    QPalette answerColours = lblSubAnswer->palette();
    answerColours.setColor(QPalette::Window, QColor(bgr(0x00FFFFC0)));
    lblSubAnswer->setPalette(answerColours);

    QWidget* previous = TxtSubInput;
    for (int i = 0; i < int(std::size(kOperationKeys)); ++i) {
        const OperationKey& op = kOperationKeys[i];
        QPushButton* key = makeKey(client, op.name, op.caption, op.rect);
        connect(key, &QPushButton::clicked, this, [this, i] { operationKey_Click(i); });
        setTabOrder(previous, key);
        previous = key;
    }
    QPushButton* cmdSubClear = makeKey(client, "cmdSubClear", "Ｃ", {120, 660, 735, 315});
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
    const SubAnswer answer = key.answer(TxtSubInput->text().toStdString());
    if (!answer) {
        refuse();
        return;
    }
    showAnswer(QString::fromStdString(*answer));
    if (key.focusToInput)
        TxtSubInput->setFocus();
}

void FormSub::cmdSubClear_Click()
{
    TxtSubInput->clear();
    showAnswer(QString());
    TxtSubInput->setFocus();
}

// The Japanese fonts that stand in for the design's have wider digits: at the window's
// size a 30- or 32-digit base-2 answer would lose digits at both ends, so the answer
// line's font shrinks until the answer fits.
void FormSub::showAnswer(const QString& text)
{
    QFont font = this->font();
    const int room = lblSubAnswer->contentsRect().width();
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > 5)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    lblSubAnswer->setFont(font);
    lblSubAnswer->setText(text);
}

void FormSub::refuse()
{
    const Notice refusal = InputRefusal();
    showMessage(this, QString::fromStdString(refusal.text), QString::fromStdString(refusal.title));
    TxtSubInput->setFocus();
}

}  // namespace poteden
