// The calculation history window "ぽてこ電卓２ 計算履歴": each calculation as one
// "式 答え" line in the calculator's display font, oldest at the top, the newest at
// the bottom and scrolled to, and the key "すべて消去".
//
//   frmHistory window(history, [](const std::string& answer) { ... },
//                     [](const QKeyEvent& key) { return pressedOnCalculator(key); });
//   window.show();
//   history.add(entry); window.showAdded();      // after each completed calculation
//
// Double-click or Enter on a line hands its answer to `recall`. Ctrl+C and the
// right-click "コピー" copy the selected lines as text, one a line. "すべて消去" asks
// first, then empties the history and its saved copy. The close box closes (hides)
// the window, and the next opening shows it again as it was.
//
// The window keeps only the keys it works with: Enter, the arrows, Home/End and the
// page keys, Ctrl+A, Ctrl+Space and Ctrl+C, the menu key, Tab, and Shift, which
// picks lines with the arrows and the mouse; Space and Enter press "すべて消去" when it
// has the focus.
// Every other key goes to `calculatorKey`, which presses what the calculator's
// keyboard map gives for it, as if the calculator were active; digits never choose
// a line by its first characters.
//
// A line being added never shows, raises or activates the window: the calculator
// keeps the focus. The new line becomes the one chosen and is scrolled to, so Enter
// recalls the newest answer unless the user picks another. A cut line shows its
// whole text on hover, also while the window is not active. The lines mirror
// history.entries(), row for row.
#pragma once

#include "history/calc_history.h"

#include <QWidget>
#include <functional>
#include <string>

class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

namespace poteden {

class frmHistory : public QWidget {
    Q_OBJECT

public:
    using Recall = std::function<void(const std::string& answer)>;
    // Presses the calculator key the keyboard map gives for the key; false for a key
    // outside the map.
    using CalculatorKey = std::function<bool(const QKeyEvent& key)>;

    frmHistory(CalcHistory& history, Recall recall, CalculatorKey calculatorKey);

    // Lists the entry the history took last, under the others, and lets go of the
    // lines the history let go of.
    void showAdded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fill();
    void appendLine(const HistoryEntry& entry);
    void showEmptyNote();
    void chooseNewest();

    void lstHistory_Recall(int row);
    void lstHistory_Copy();
    void lstHistory_Menu(const QPoint& pos);
    void cmdClearAll_Click();

    CalcHistory& history_;
    Recall recall_;
    CalculatorKey calculatorKey_;
    QListWidget* lstHistory = nullptr;
    QLabel* lblEmpty = nullptr;
    QLabel* lblHint = nullptr;
    QPushButton* cmdClearAll = nullptr;
};

}  // namespace poteden
