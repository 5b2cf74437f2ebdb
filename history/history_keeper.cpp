#include "history/history_keeper.h"

#include "widgets/message_box.h"

#include <QScreen>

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
    const std::vector<Notice> notices = history_.add(std::move(*entry));
    if (window_)
        window_->showAdded();
    showNotices(main_, notices, BoxIcon::Warning);
}

void HistoryKeeper::open()
{
    if (!window_) {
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

// Under the calculator, or above it, or to its left or right: the first place where
// the whole window stays on the calculator's screen. Elsewhere the window system decides.
void HistoryKeeper::place()
{
    const QRect main = main_->frameGeometry();
    const QSize decoration = main.size() - main_->geometry().size();
    const QSize outer = window_->size() + decoration;
    const QRect screen = main_->screen()->availableGeometry();
    const QPoint candidates[] = {
        {main.left(), main.bottom() + 1},
        {main.left(), main.top() - outer.height()},
        {main.left() - outer.width(), main.top()},
        {main.right() + 1, main.top()},
    };
    for (const QPoint& corner : candidates) {
        if (screen.contains(QRect(corner, outer))) {
            window_->move(corner);
            return;
        }
    }
}

}  // namespace poteden
