// The mini game window "ぽてこミニゲーム": twenty seconds of pressing the key that
// shows the target number, and the best-three table with its name entry.
//
//   frmGame w({table, store, random, clock}, this);   // main() makes them once for the process
//   w.exec();                                         // centred over its parent
//
// Each opening is made afresh: the score starts at 0 and carries over between the
// games of one opening only; the table is read from the store at every opening and
// after every save. A store that cannot be read is told once an opening, in a box
// over the shown window with the store's place and the reason; the table then shows
// what it held before. The rules live in game_rounds.h and ranking.h; the handlers read
// the widgets, call them and write what they return. The count-down is the child
// QTimer "TimerG". Closing the window mid-game drops the game and stops its timer.
// No key is the default and Esc does nothing, so neither Enter nor Esc ends anything.
#pragma once

#include "game/game_rounds.h"
#include "game/random_source.h"
#include "game/ranking.h"
#include "game/ranking_store.h"

#include <QDialog>
#include <array>
#include <vector>

class QLineEdit;
class QPushButton;
class QTimer;

namespace poteden {

class ResultLabel;

class frmGame : public QDialog {
    Q_OBJECT

public:
    // What the window works on: the process's one table, the user's settings store, a
    // random source seeded from the clock; tests give their own.
    struct Services {
        Ranking& table;  // lives as long as the process
        RankingStore& store;
        RandomSource& random;
        FineClock& clock;
    };

    explicit frmGame(Services services, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void cmdStart_Click();
    void cmdPush_Click(int index);
    void TimerG_Timer();
    void cmdSave_Click();
    void showDeal();
    void showRanking();
    void setPushKeysEnabled(bool enabled);
    void setNameEntryVisible(bool visible);

    Services services_;
    GameRounds game_;
    std::vector<Notice> openingNotices_;  // told once the window shows

    ResultLabel* lblHint = nullptr;
    ResultLabel* lblTime = nullptr;
    ResultLabel* lblScore = nullptr;
    std::array<QPushButton*, GameRounds::kKeyCount> cmdPush{};
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdEnd = nullptr;
    std::array<ResultLabel*, Ranking::kPlaces> lblRankScore{};
    std::array<ResultLabel*, Ranking::kPlaces> lblRankName{};
    QLineEdit* txtName = nullptr;
    QPushButton* cmdSave = nullptr;
    QTimer* TimerG = nullptr;
};

}  // namespace poteden
