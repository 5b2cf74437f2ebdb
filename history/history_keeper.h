// The calculator's side of the history: takes every press of a calculator key,
// keeps the calculations it completes (history/history_entry.h), and opens the
// history window beside the calculator.
//
//   HistoryKeeper keeper(store, &mainWindow, [](const std::string& answer) { ... },
//                        [](const QKeyEvent& key) { ... });   // keys typed into the window
//   keeper.pressed(engine.press(key));
//   keeper.open();                                    // from the menu
//
// Cheap until used: nothing is read and no window is made before the first completed
// calculation or the first opening. The window is made at its first opening, under
// the calculator where the screen has room (else above it, to its left or right, and
// where none has room, where it covers least of the calculator and never its display
// lines), and then stays where the user puts it. A press never shows, raises or activates it.
// A failure of the saved history is told in a box over the window the user works
// in. A recall hands the answer on and gives the focus back to the calculator, where
// the number is to be used.
#pragma once

#include "history/calc_history.h"
#include "history/frm_history.h"

#include <memory>

namespace poteden {

class HistoryKeeper {
public:
    HistoryKeeper(HistoryStore& store, QWidget* mainWindow, frmHistory::Recall recall,
                  frmHistory::CalculatorKey calculatorKey);
    ~HistoryKeeper();

    void pressed(const PressOutcome& outcome);

    void open();

    // Closes the window if it is open, as the calculator goes.
    void closeWindow();

    // The window once it has been opened; null before.
    frmHistory* window() const { return window_.get(); }
    const CalcHistory& history() const { return history_; }

private:
    void place();

    CalcHistory history_;
    QWidget* main_;
    frmHistory::Recall recall_;
    frmHistory::CalculatorKey calculatorKey_;
    std::unique_ptr<frmHistory> window_;
};

}  // namespace poteden
