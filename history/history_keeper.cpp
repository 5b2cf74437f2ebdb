/*
 * Feeds completed calculations into the history and owns the history window, which is made lazily
 * on the first open and placed beside the calculator. pressed adds the entry and, only when the
 * window already exists, lists it there without raising it. open loads the saved history before
 * building the window around it, then shows, restores and activates the window on every call.
 */
#include "history/history_keeper.h"

#include "widgets/message_box.h"
#include "widgets/window_frames.h"


namespace poteden {

HistoryKeeper::HistoryKeeper(HistoryStore& store, QWidget* mainWindow, frmHistory::Recall recall,
                             frmHistory::CalculatorKey calculatorKey)
    : history_(store), main_(mainWindow), recall_(std::move(recall)), calculatorKey_(std::move(calculatorKey))
{
}

HistoryKeeper::~HistoryKeeper() = default;

void HistoryKeeper::pressed(const PressOutcome& outcome)
{
    std::optional<HistoryEntry> entry = completedCalculation(outcome);
    if (!entry)
        return;
    // Notices from adding go over the calculator, where the user is pressing keys, not over the
    // history window.
    const std::vector<Notice> notices = history_.add(std::move(*entry));
    if (window_)
        window_->showAdded();
    showNotices(main_, notices, BoxIcon::Warning);
}

void HistoryKeeper::open()
{
    if (!window_) {
        // Loaded before the window is built, so the window starts from the saved entries; the
        // notices wait until the window is shown so that their box can sit over it.
        const std::vector<Notice> notices = history_.load();
        window_ = std::make_unique<frmHistory>(
            history_,
            [this](const std::string& answer) {
                recall_(answer);
                main_->activateWindow();
            },
            calculatorKey_);
        place();
        window_->show();
        showNotices(window_.get(), notices, BoxIcon::Warning);
    }
    // Clears only the minimised bit, keeping any other state flags, so that raise and activate
    // reach a visible window.
    if (window_->isMinimized())
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void HistoryKeeper::closeWindow()
{
    if (window_)
        window_->close();
}

// Beside the calculator where the screen has room, else where it covers least of
// it; never over the calculator's display lines.
void HistoryKeeper::place()
{
    // The preferred spot is the calculator's bottom-left corner, so the window's top-left lands
    // right under the calculator.
    frames::placeForShowing(window_.get(), [this] {
        const placement::Box main = frames::frameOf(main_);
        const placement::Box frame = frames::frameOf(window_.get());
        return placement::placeNear({.screen = frames::screenAreaOf(main_), .width = frame.width,
                                     .height = frame.height, .titleBar = frames::margins(window_.get()).top(),
                                     .keepClear = frames::keptClear(main_), .calculator = main,
                                     .preferred = {main.x, main.bottom()},
                                     .others = frames::otherWindows(window_.get(), main_)});
    });
}

}  // namespace poteden
