/*
 * Builds the mini game dialog from the constant control tables and runs one opening of the game
 * over the shared Services. buildControls must run before Form_Load, because Form_Load and every
 * handler use the widget pointers it looks up. Form_Load reads the process-wide Ranking, hides the
 * name entry and disables the number keys. Start runs the one-second timer and game_. Each key
 * press scores and redeals, and the tick that reaches 0 ends the game, records LastScore in the
 * shared table and may offer the name entry. Save writes the table through the store and shows the
 * table again.
 */
#include "game/frm_game.h"

#include "engine/table_order.h"
#include "widgets/announce.h"
#include "widgets/controls.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/result_label.h"
#include "widgets/translated.h"
#include "widgets/twips.h"
#include "widgets/window_kinds.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace poteden {

namespace {

constexpr int kClientWidth = 5415;
constexpr int kClientHeight = 3885;
// tick() takes one from TimeLeft per timeout, so the 20 seconds of kGameSeconds end on the
// twentieth timeout, about 20 seconds after Start.
constexpr int kTickMilliseconds = 1000;
// Limits what can be typed into the name box; the store itself takes names of any length.
constexpr int kNameLength = 20;

constexpr Look kTarget{.points = 18, .bold = true, .frame = Frame::Single};  // the number to find
constexpr Look kCounter{.points = 9, .bold = true, .frame = Frame::Single,  // time left and score
                        .text = Ink::fixed(0x000000FF), .ground = Ink::fixed(0x00404040)};
constexpr Look kHelp{.frame = Frame::Single, .wrap = true};
constexpr Look kRank{.points = 9, .bold = true, .frame = Frame::Single,  // the nine labels of the best three
                     .text = Ink::desktop(QPalette::WindowText), .ground = Ink::fixed(0x00FFFFC0)};

// A label with an accessible name shows the game's state and is a result label; the
// others are captions.
constexpr ControlSpec kLabels[] = {
    {.name = "lblHint", .caption = "×", .rect = {120, 60, 555, 495}, .alignment = Qt::AlignHCenter,
     .look = kTarget, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "押す数字")},
    {.name = "Label1", .caption = QT_TRANSLATE_NOOP("poteden::frmGame", "←これと同じ数字を押せ"), .rect = {900, 120, 2175, 375}, .index = 0},
    {.name = "Label1", .caption = QT_TRANSLATE_NOOP("poteden::frmGame", "残りタイム"), .rect = {3480, 120, 975, 255}, .index = 1},
    {.name = "lblTime", .caption = "0", .rect = {4620, 60, 615, 315}, .alignment = Qt::AlignHCenter,
     .look = kCounter, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "残りタイム")},
    {.name = "Label1", .caption = QT_TRANSLATE_NOOP("poteden::frmGame", "得点"), .rect = {3480, 480, 975, 255}, .index = 2},
    {.name = "lblScore", .caption = "0", .rect = {4620, 420, 615, 315}, .alignment = Qt::AlignHCenter,
     .look = kCounter, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "得点")},
    {.name = "lblHelp",
     .caption = QT_TRANSLATE_NOOP("poteden::frmGame", "これは時間内に上の数字と同じ数字のボタンを何回押せるかを競うゲームです。  ただそれだけのゲームです。"),
     .rect = {120, 1680, 5235, 495}, .alignment = Qt::AlignHCenter, .look = kHelp},
    {.name = "lblRank", .caption = QT_TRANSLATE_NOOP("poteden::frmGame", "１位"), .rect = {120, 2280, 555, 315}, .index = 0, .alignment = Qt::AlignHCenter,
     .look = kRank},
    {.name = "lblRank", .caption = QT_TRANSLATE_NOOP("poteden::frmGame", "２位"), .rect = {120, 2640, 555, 315}, .index = 1, .alignment = Qt::AlignHCenter,
     .look = kRank},
    {.name = "lblRank", .caption = QT_TRANSLATE_NOOP("poteden::frmGame", "３位"), .rect = {120, 3000, 555, 315}, .index = 2, .alignment = Qt::AlignHCenter,
     .look = kRank},
    {.name = "lblRankScore", .caption = "", .rect = {780, 2280, 615, 315}, .index = 0, .alignment = Qt::AlignRight,
     .look = kRank, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "１位の得点")},
    {.name = "lblRankScore", .caption = "", .rect = {780, 2640, 615, 315}, .index = 1, .alignment = Qt::AlignRight,
     .look = kRank, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "２位の得点")},
    {.name = "lblRankScore", .caption = "", .rect = {780, 3000, 615, 315}, .index = 2, .alignment = Qt::AlignRight,
     .look = kRank, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "３位の得点")},
    {.name = "lblRankName", .caption = "", .rect = {1500, 2280, 3855, 315}, .index = 0, .look = kRank,
     .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "１位の名前"), .cut = CutSide::End},
    {.name = "lblRankName", .caption = "", .rect = {1500, 2640, 3855, 315}, .index = 1, .look = kRank,
     .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "２位の名前"), .cut = CutSide::End},
    {.name = "lblRankName", .caption = "", .rect = {1500, 3000, 3855, 315}, .index = 2, .look = kRank,
     .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "３位の名前"), .cut = CutSide::End},
};

// The keys "cmdPush", whose captions are the deal's.
constexpr ControlSpec pushKey(int index, int left) { return {"cmdPush", "", {left, 660, 555, 495}, nullptr, index}; }
// The captions are empty here; showDeal fills them from game_. Form_Load runs it before the window
// shows, so each key first reads "×".
constexpr ControlSpec kPushKeys[GameRounds::kKeyCount] = {
    pushKey(0, 120), pushKey(1, 720), pushKey(2, 1320), pushKey(3, 1920), pushKey(4, 2520),
};
// Makes row i carry index i, so the loop in buildControls fills each cmdPush slot exactly once and
// the click lambda reports the right key.
static_assert(inNameOrder(kPushKeys, &ControlSpec::index), "each row sits at its key's index");

constexpr ControlSpec kStart{"cmdStart", QT_TRANSLATE_NOOP("poteden::frmGame", "ゲームスタート(&S)"), {3240, 840, 2115, 315}};
constexpr ControlSpec kEnd{"cmdEnd", QT_TRANSLATE_NOOP("poteden::frmGame", "ゲームエンド(&X)"), {3240, 1260, 2115, 315}};
constexpr ControlSpec kName{.name = "txtName", .caption = "", .rect = {120, 3540, 3435, 270}, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "名前")};
constexpr ControlSpec kSave{.name = "cmdSave", .caption = QT_TRANSLATE_NOOP("poteden::frmGame", "保存"), .rect = {3660, 3540, 1695, 255},
                            .accessibleName = QT_TRANSLATE_NOOP("poteden::frmGame", "名前を保存")};

}  // namespace

frmGame::frmGame(Services services, QWidget* parent)
    : QDialog(parent), services_(services), game_(services.random, services.clock)
{
    setWindowFlags(kFixedDialog);
    setObjectName(QStringLiteral("frmGame"));
    setWindowTitle(tr("ぽてこミニゲーム"));
    setFixedSize(twipsSize(kClientWidth, kClientHeight));
    // Must come before Form_Load, which writes to the labels and keys created here.
    buildControls();
    Form_Load();
}

void frmGame::buildControls()
{
    for (const ControlSpec& row : kLabels) {
        // Only rows with an accessible name become ResultLabel. The findChild<ResultLabel*>
        // lookups below return null for any name that lacks one, and later showText calls would
        // dereference that null.
        if (row.accessibleName)
            makeResultLabel(this, row);
        else
            makeLabel(this, row);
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
    for (const ControlSpec& row : kPushKeys) {
        const int i = row.index;
        cmdPush[i] = makeButton(this, row);
        // i is captured by value, so each key passes its own index to cmdPush_Click.
        connect(cmdPush[i], &QPushButton::clicked, this, [this, i] { cmdPush_Click(i); });
        // Chains each key after the previous widget, giving the focus order start, keys 0..4, end.
        setTabOrder(previous, cmdPush[i]);
        previous = cmdPush[i];
    }
    cmdEnd = makeButton(this, kEnd);
    // Closing a QDialog goes through reject and then done, so this path also stops TimerG.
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

    // A child of the dialog, so it is deleted with it; it only starts on Start.
    TimerG = new QTimer(this);
    TimerG->setObjectName(QStringLiteral("TimerG"));
    TimerG->setInterval(kTickMilliseconds);
    connect(TimerG, &QTimer::timeout, this, &frmGame::TimerG_Timer);

    cmdStart->setFocus();
}

void frmGame::Form_Load()
{
    // Kept rather than shown now: the window is not visible yet. showEvent shows them over the
    // window once it appears.
    openingNotices_ = services_.table.LoadRanking(services_.store);
    setNameEntryVisible(false);
    setPushKeysEnabled(false);
    // Before any start, game_ holds "×" for every key and the target.
    showDeal();
    showRanking();
}

void frmGame::cmdStart_Click()
{
    // Start and End stay disabled until the tick that reaches 0 re-enables them.
    cmdStart->setEnabled(false);
    TimerG->start();
    // Resets the count to 20 and deals the fixed "1", "2", "14", "5", "9" with target "5". The
    // score carries over from the previous game of this opening.
    game_.start();
    lblTime->showText(qs(game_.timeText()));
    setPushKeysEnabled(true);
    cmdEnd->setEnabled(false);
    showDeal();
    // Read after showDeal, so the announcement names the target just dealt.
    announce(lblHint, tr("スタート。押す数字は %1").arg(lblHint->wholeText()));
}

void frmGame::cmdPush_Click(int index)
{
    // press adds 1 or takes 2 and always deals anew, so the caption read next belongs to the new
    // deal.
    const bool hit = game_.press(index);
    lblScore->showText(qs(game_.scoreText()));
    showDeal();
    announce(lblHint, (hit ? tr("あたり。次は %1") : tr("はずれ。次は %1")).arg(lblHint->wholeText()));
}

void frmGame::TimerG_Timer()
{
    // True only on the tick that lands exactly on 0. The time label is still updated on every
    // tick, including the last.
    const bool ended = game_.tick();
    lblTime->showText(qs(game_.timeText()));
    if (!ended)
        return;
    cmdStart->setEnabled(true);
    cmdEnd->setEnabled(true);
    setPushKeysEnabled(false);
    announce(lblScore, tr("ゲーム終了。得点 %1").arg(lblScore->wholeText()));
    showMessage(this, tr("終了！"), tr("ゲーム終了"));
    TimerG->stop();
    // Goes into the process-wide table, so it reaches CheckRankIn and InsertRanking. This is
    // game_'s running score, which carries over between the games of this opening.
    services_.table.LastScore = game_.score();
    // True when LastScore is strictly above any place, for example 6 against 10, 8, 5.
    if (services_.table.CheckRankIn()) {
        setNameEntryVisible(true);
        txtName->setFocus();
    }
}

void frmGame::cmdSave_Click()
{
    // An empty name is saved empty; ShowRanking then shows it under the default name after the
    // next load.
    services_.table.PlayerName = utf8(txtName->text());
    // showNotices gets an empty list on success. On failure the list holds the write notice, and
    // both the store and the table stay as they were.
    showNotices(this, services_.table.InsertRanking(services_.store));
    services_.table.LoadRanking(services_.store);
    showRanking();
    // Hidden whether the save succeeded or not.
    setNameEntryVisible(false);
}

// Closing mid-game drops the game: no end box, no change of the last score.
void frmGame::done(int result)
{
    // Stopped first so no tick reaches a closing window. game_ is left alone, so LastScore keeps
    // the last finished game's score.
    TimerG->stop();
    QDialog::done(result);
}

void frmGame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (openingNotices_.empty())
        return;
    // The zero-delay shot puts the box after the show has finished. std::exchange empties
    // openingNotices_, so a later show does not repeat the notice.
    QTimer::singleShot(0, this, [this, notices = std::exchange(openingNotices_, {})] { showNotices(this, notices); });
}

// The window has no cancel key: Esc would close a dialog.
void frmGame::keyPressEvent(QKeyEvent* event)
{
    // Accepting Esc keeps QDialog from turning it into reject and closing the window.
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
        // The default name is stored untranslated and only translated for display. A player who
        // typed exactly that name also sees it translated.
        lblRankName[i]->showText(rows[i].name == kDefaultRankName ? translated(kRankingTexts, kDefaultRankName)
                                                                  : qs(rows[i].name));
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
