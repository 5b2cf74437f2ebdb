#include "game/frm_game.h"

#include "widgets/controls.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/result_label.h"
#include "widgets/twips.h"
#include "widgets/window_kinds.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace poteden {

namespace {

constexpr int kClientWidth = 5415;
constexpr int kClientHeight = 3885;
constexpr int kTickMilliseconds = 1000;
constexpr int kNameLength = 20;

enum class Look {
    Plain,
    Target,   // the number to find
    Counter,  // time left and score
    Help,
    Rank,     // the nine labels of the best-three rows
};

struct LabelRow {
    ControlSpec control;
    int index;  // element of a control array, or -1
    Look look;
    Qt::Alignment alignment;
    // What a screen reader calls a label that shows the game's state; nullptr: a caption.
    const char* accessibleName = nullptr;
    CutSide cut = CutSide::Start;
};

const LabelRow kLabels[] = {
    {{"lblHint", "×", {120, 60, 555, 495}}, -1, Look::Target, Qt::AlignHCenter, "押す数字"},
    {{"Label1", "←これと同じ数字を押せ", {900, 120, 2175, 375}}, 0, Look::Plain, Qt::AlignLeft},
    {{"Label1", "残りタイム", {3480, 120, 975, 255}}, 1, Look::Plain, Qt::AlignLeft},
    {{"lblTime", "0", {4620, 60, 615, 315}}, -1, Look::Counter, Qt::AlignHCenter, "残りタイム"},
    {{"Label1", "得点", {3480, 480, 975, 255}}, 2, Look::Plain, Qt::AlignLeft},
    {{"lblScore", "0", {4620, 420, 615, 315}}, -1, Look::Counter, Qt::AlignHCenter, "得点"},
    {{"lblHelp",
      "これは時間内に上の数字と同じ数字のボタンを何回押せるかを競うゲームです。  ただそれだけのゲームです。",
      {120, 1680, 5235, 495}},
     -1, Look::Help, Qt::AlignHCenter},
    {{"lblRank", "１位", {120, 2280, 555, 315}}, 0, Look::Rank, Qt::AlignHCenter},
    {{"lblRank", "２位", {120, 2640, 555, 315}}, 1, Look::Rank, Qt::AlignHCenter},
    {{"lblRank", "３位", {120, 3000, 555, 315}}, 2, Look::Rank, Qt::AlignHCenter},
    {{"lblRankScore", "", {780, 2280, 615, 315}}, 0, Look::Rank, Qt::AlignRight, "１位の得点"},
    {{"lblRankScore", "", {780, 2640, 615, 315}}, 1, Look::Rank, Qt::AlignRight, "２位の得点"},
    {{"lblRankScore", "", {780, 3000, 615, 315}}, 2, Look::Rank, Qt::AlignRight, "３位の得点"},
    {{"lblRankName", "", {1500, 2280, 3855, 315}}, 0, Look::Rank, Qt::AlignLeft, "１位の名前", CutSide::End},
    {{"lblRankName", "", {1500, 2640, 3855, 315}}, 1, Look::Rank, Qt::AlignLeft, "２位の名前", CutSide::End},
    {{"lblRankName", "", {1500, 3000, 3855, 315}}, 2, Look::Rank, Qt::AlignLeft, "３位の名前", CutSide::End},
};

constexpr int kPushLefts[GameRounds::kKeyCount] = {120, 720, 1320, 1920, 2520};
constexpr int kPushTop = 660;
constexpr int kPushSize = 555;
constexpr int kPushHeight = 495;

constexpr ControlSpec kStart{"cmdStart", "ゲームスタート(&S)", {3240, 840, 2115, 315}};
constexpr ControlSpec kEnd{"cmdEnd", "ゲームエンド(&X)", {3240, 1260, 2115, 315}};
constexpr ControlSpec kName{"txtName", "", {120, 3540, 3435, 270}};
constexpr ControlSpec kSave{"cmdSave", "保存", {3660, 3540, 1695, 255}};

void applyLook(QLabel* label, Look look)
{
    switch (look) {
    case Look::Plain:
        return;
    case Look::Target:
        setSingleBorder(label);
        label->setFont(uiFont(18, true));
        return;
    case Look::Counter:
        setSingleBorder(label);
        setColors(label, QColor(bgr(0x000000FF)), QColor(bgr(0x00404040)));
        label->setFont(uiFont(9, true));
        return;
    case Look::Help:
        setSingleBorder(label);
        label->setWordWrap(true);
        return;
    case Look::Rank:
        setSingleBorder(label);
        setColors(label, label->palette().color(QPalette::WindowText), QColor(bgr(0x00FFFFC0)));
        label->setFont(uiFont(9, true));
        return;
    }
}

}  // namespace

frmGame::frmGame(Services services, QWidget* parent)
    : QDialog(parent), services_(services), game_(services.random, services.clock)
{
    setWindowFlags(kFixedDialog);
    setObjectName(QStringLiteral("frmGame"));
    setWindowTitle(qs("ぽてこミニゲーム"));
    setFixedSize(twipsSize(kClientWidth, kClientHeight));
    buildControls();
    Form_Load();
}

void frmGame::buildControls()
{
    for (const LabelRow& row : kLabels) {
        QLabel* label = row.accessibleName
                            ? makeResultLabel(this, row.control, row.alignment, row.accessibleName, row.cut)
                            : makeLabel(this, row.control, row.alignment);
        if (row.index >= 0)
            label->setObjectName(indexedName(row.control.name, row.index));
        applyLook(label, row.look);
    }
    lblHint = findChild<ResultLabel*>(QStringLiteral("lblHint"));
    lblTime = findChild<ResultLabel*>(QStringLiteral("lblTime"));
    lblScore = findChild<ResultLabel*>(QStringLiteral("lblScore"));
    for (int i = 0; i < Ranking::kPlaces; ++i) {
        lblRankScore[i] = findChild<ResultLabel*>(indexedName("lblRankScore", i));
        lblRankName[i] = findChild<ResultLabel*>(indexedName("lblRankName", i));
    }

    // Created in the focus order: start, the five keys, end, name, save.
    cmdStart = makeButton(this, kStart);
    connect(cmdStart, &QPushButton::clicked, this, &frmGame::cmdStart_Click);
    QWidget* previous = cmdStart;
    for (int i = 0; i < GameRounds::kKeyCount; ++i) {
        cmdPush[i] = makeButton(this, {"cmdPush", "", {kPushLefts[i], kPushTop, kPushSize, kPushHeight}});
        cmdPush[i]->setObjectName(indexedName("cmdPush", i));
        connect(cmdPush[i], &QPushButton::clicked, this, [this, i] { cmdPush_Click(i); });
        setTabOrder(previous, cmdPush[i]);
        previous = cmdPush[i];
    }
    cmdEnd = makeButton(this, kEnd);
    connect(cmdEnd, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(previous, cmdEnd);

    txtName = makeTextBox(this, kName);
    txtName->setMaxLength(kNameLength);
    // Names are typed in Japanese: the input method stays available here.
    txtName->setAttribute(Qt::WA_InputMethodEnabled, true);
    setTabOrder(cmdEnd, txtName);

    cmdSave = makeButton(this, kSave);
    connect(cmdSave, &QPushButton::clicked, this, &frmGame::cmdSave_Click);
    setTabOrder(txtName, cmdSave);

    TimerG = new QTimer(this);
    TimerG->setObjectName(QStringLiteral("TimerG"));
    TimerG->setInterval(kTickMilliseconds);
    connect(TimerG, &QTimer::timeout, this, &frmGame::TimerG_Timer);

    cmdStart->setFocus();
}

void frmGame::Form_Load()
{
    services_.table.LoadRanking(services_.store);
    setNameEntryVisible(false);
    setPushKeysEnabled(false);
    showDeal();
    showRanking();
}

void frmGame::cmdStart_Click()
{
    cmdStart->setEnabled(false);
    TimerG->start();
    game_.start();
    lblTime->showText(qs(game_.timeText()));
    setPushKeysEnabled(true);
    cmdEnd->setEnabled(false);
    showDeal();
}

void frmGame::cmdPush_Click(int index)
{
    game_.press(index);
    lblScore->showText(qs(game_.scoreText()));
    showDeal();
}

void frmGame::TimerG_Timer()
{
    const bool ended = game_.tick();
    lblTime->showText(qs(game_.timeText()));
    if (!ended)
        return;
    cmdStart->setEnabled(true);
    cmdEnd->setEnabled(true);
    setPushKeysEnabled(false);
    showMessage(this, qs("終了！"), qs("ゲーム終了"));
    TimerG->stop();
    services_.table.LastScore = game_.score();
    if (services_.table.CheckRankIn()) {
        setNameEntryVisible(true);
        txtName->setFocus();
    }
}

void frmGame::cmdSave_Click()
{
    services_.table.PlayerName = utf8(txtName->text());
    showNotices(this, services_.table.InsertRanking(services_.store));
    services_.table.LoadRanking(services_.store);
    showRanking();
    setNameEntryVisible(false);
}

// Closing mid-game drops the game: no end box, no change of the last score.
void frmGame::done(int result)
{
    TimerG->stop();
    QDialog::done(result);
}

// The window has no cancel key: Esc would close a dialog.
void frmGame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

void frmGame::showDeal()
{
    lblHint->showText(qs(game_.hint()));
    for (int i = 0; i < GameRounds::kKeyCount; ++i)
        cmdPush[i]->setText(qs(game_.keyCaption(i)));
}

void frmGame::showRanking()
{
    const auto rows = services_.table.ShowRanking();
    for (int i = 0; i < Ranking::kPlaces; ++i) {
        lblRankScore[i]->showText(qs(rows[i].score));
        lblRankName[i]->showText(qs(rows[i].name));
    }
}

void frmGame::setPushKeysEnabled(bool enabled)
{
    for (QPushButton* key : cmdPush)
        key->setEnabled(enabled);
}

void frmGame::setNameEntryVisible(bool visible)
{
    txtName->setVisible(visible);
    cmdSave->setVisible(visible);
}

}  // namespace poteden
