// The calculation history window "ぽてこ電卓２ 計算履歴": each calculation as one
// "式 答え" line in the calculator's display font, oldest at the top, the newest at
// the bottom and scrolled to, and the key "すべて消去".
//
//   frmHistory window(history, [](const std::string& answer) { ... });
//   window.show();
//   history.add(entry); window.showAdded();      // after each completed calculation
//
// Double-click or Enter on a line hands its answer to `recall`. Ctrl+C and the
// right-click "コピー" copy the selected lines as text, one a line. "すべて消去" asks
// first, then empties the history and its saved copy. Esc does nothing; the close
// box closes (hides) the window, and the next opening shows it again as it was.
// A line being added never shows, raises or activates the window: the calculator
// keeps the focus. The lines mirror history.entries(), row for row.
#pragma once

#include "history/calc_history.h"

#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace poteden {

class frmHistory : public QWidget {
    Q_OBJECT

public:
    using Recall = std::function<void(const std::string& answer)>;

    frmHistory(CalcHistory& history, Recall recall);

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

    void lstHistory_Recall(int row);
    void lstHistory_Copy();
    void lstHistory_Menu(const QPoint& pos);
    void cmdClearAll_Click();

    CalcHistory& history_;
    Recall recall_;
    QListWidget* lstHistory = nullptr;
    QLabel* lblEmpty = nullptr;
    QLabel* lblHint = nullptr;
    QPushButton* cmdClearAll = nullptr;
};

}  // namespace poteden
