/*
 * The history window. It lists CalcHistory's entries oldest first with the newest chosen, recalls
 * a line's answer through recall_ on double-click or Enter, copies chosen lines, and clears
 * everything after asking. Keys that neither the list nor the button uses go to the calculator
 * through calculatorKey_, so typing still works with this window in front. fill() rebuilds the
 * list from the history. showAdded() appends the newest entry and drops rows from the top until
 * the row count matches the history's.
 */
#include "history/frm_history.h"

#include "widgets/accessible_role.h"
#include "widgets/controls.h"
#include "widgets/cut_rows.h"
#include "widgets/list_enter.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/translated.h"
#include "widgets/window_kinds.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace poteden {

namespace {

// The client size, in the units twipsSize takes; the control rectangles below use the same units.
constexpr int kClientWidth = 6765;
constexpr int kClientHeight = 3600;

// The display lines' face: the answers read here as they did on the calculator.
constexpr ControlSpec kList{.name = "lstHistory", .rect = {120, 120, 6525, 2955},
                            .look = {.points = 11.25, .bold = true}, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmHistory", "計算履歴")};
constexpr ControlSpec kEmptyNote{.name = "lblEmpty", .caption = QT_TRANSLATE_NOOP("poteden::frmHistory", "計算履歴はまだありません"),
                                 .rect = {240, 1350, 6285, 495}, .alignment = Qt::AlignHCenter};
constexpr ControlSpec kHint{"lblHint", QT_TRANSLATE_NOOP("poteden::frmHistory", "ダブルクリックか Enter で答えを呼び出します"), {120, 3180, 4815, 255}};
constexpr ControlSpec kClearAll{"cmdClearAll", QT_TRANSLATE_NOOP("poteden::frmHistory", "すべて消去"), {5055, 3150, 1590, 330}, QT_TRANSLATE_NOOP("poteden::frmHistory", "計算履歴をすべて消去します")};

QString accessibleLine(const HistoryEntry& entry)
{
    return frmHistory::tr("式 %1、答え %2").arg(qs(entry.formula), qs(entry.answer));
}

bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Keys the window works with wherever the focus is: Tab walks its controls, and
// Shift picks lines (in the calculator it would press "=").
bool isWindowKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Shift;
}

// Keys the list works with: moving through the lines, picking them, and Enter, which
// recalls the chosen one.
bool isListKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Menu:
        return true;
    case Qt::Key_Space:
        // In an extended-selection list, Ctrl+Space toggles a line's selection; plain Space is
        // left to the calculator.
        return key.modifiers().testFlag(Qt::ControlModifier);
    default:
        // SelectAll (Ctrl+A) picks every line.
        return key.matches(QKeySequence::SelectAll);
    }
}

}  // namespace

frmHistory::frmHistory(CalcHistory& history, Recall recall, CalculatorKey calculatorKey)
    : QWidget(nullptr), history_(history), recall_(std::move(recall)), calculatorKey_(std::move(calculatorKey))
{
    setObjectName(QStringLiteral("frmHistory"));
    // A plain widget would be taken for a pane of another window.
    setAccessibleRole(this, QAccessible::Window);
    setWindowTitle(tr("ぽてこ電卓２ 計算履歴"));
    setWindowFlags(kFixedWindow);
    // The user reads cut lines here while working in the calculator.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(twipsSize(kClientWidth, kClientHeight));
    buildControls();
    fill();
}

void frmHistory::buildControls()
{
    lstHistory = placeControl(new QListWidget(this), kList);
    // Extended selection lets several lines be picked for copying.
    lstHistory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstHistory->setUniformItemSizes(true);
    // A long line gives way in its middle: its start and the answer at its end stay.
    cutRowsInMiddle(lstHistory);
    lstHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstHistory->setAccessibleDescription(tr(kHint.caption));
    lstHistory->setContextMenuPolicy(Qt::CustomContextMenu);
    // Typed text belongs to the calculator, not to a search through the lines.
    lstHistory->setAttribute(Qt::WA_InputMethodEnabled, false);
    lstHistory->installEventFilter(this);
    connect(lstHistory, &QListWidget::customContextMenuRequested, this, &frmHistory::lstHistory_Menu);
    // Recalls by the item's row, which matches the history's index because rows are filled in the
    // history's order.
    const auto recall = [this](QListWidgetItem* item) { lstHistory_Recall(lstHistory->row(item)); };
    connect(lstHistory, &QListWidget::itemDoubleClicked, this, recall);
    actOnEnter(lstHistory, recall);

    lblEmpty = makeLabel(this, kEmptyNote);
    // Lets clicks pass through to the list beneath it, and is disabled so it draws greyed.
    lblEmpty->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblEmpty->setEnabled(false);

    lblHint = makeLabel(this, kHint);

    cmdClearAll = makeButton(this, kClearAll);
    cmdClearAll->setAccessibleDescription(tr(kClearAll.tooltip));
    cmdClearAll->installEventFilter(this);
    connect(cmdClearAll, &QPushButton::clicked, this, &frmHistory::cmdClearAll_Click);

    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("copyLines"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &frmHistory::lstHistory_Copy);
    // Added to the window, so its Copy shortcut works wherever the focus is in this window.
    addAction(copy);

    setTabOrder(lstHistory, cmdClearAll);
    lstHistory->setFocus();
}

void frmHistory::fill()
{
    lstHistory->clear();
    for (const HistoryEntry& entry : history_.entries())
        appendLine(entry);
    chooseNewest();
    showEmptyNote();
}

void frmHistory::chooseNewest()
{
    if (lstHistory->count() > 0)
        lstHistory->setCurrentRow(lstHistory->count() - 1, QItemSelectionModel::ClearAndSelect);
    lstHistory->scrollToBottom();
}

void frmHistory::appendLine(const HistoryEntry& entry)
{
    const QString text = qs(historyLineText(entry));
    auto* item = new QListWidgetItem(text, lstHistory);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setData(Qt::AccessibleTextRole, accessibleLine(entry));
    // Only a line that is cut needs its whole text on hover.
    const int room = lstHistory->contentsRect().width() - lstHistory->verticalScrollBar()->sizeHint().width();
    // The spacing on both sides and a further 8 pixels come off the room first, so a line close to
    // the edge also gets its tool tip.
    if (lstHistory->fontMetrics().horizontalAdvance(text) > room - 2 * lstHistory->spacing() - 8)
        item->setToolTip(text);
}

void frmHistory::showAdded()
{
    const auto& entries = history_.entries();
    if (entries.empty())
        return;
    appendLine(entries.back());
    // add() may have dropped the history's oldest entry at kLimit. For example, 100 rows plus the
    // new one make 101, so row 0 goes.
    while (static_cast<std::size_t>(lstHistory->count()) > entries.size())
        delete lstHistory->takeItem(0);
    chooseNewest();
    showEmptyNote();
}

void frmHistory::showEmptyNote() { lblEmpty->setVisible(lstHistory->count() == 0); }

bool frmHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != lstHistory && watched != cmdClearAll))
        return QWidget::eventFilter(watched, event);
    // Only key presses on the list or the button get this far.
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool onList = watched == lstHistory;
    // Enter on the button presses it instead of going to the calculator.
    if (isEnter(key) && !onList) {
        cmdClearAll->click();
        return true;
    }
    if (isWindowKey(key) || (onList ? isListKey(key) : key.key() == Qt::Key_Space))
        return false;
    // Every other key goes to the calculator and is consumed here.
    calculatorKey_(key);
    return true;
}

void frmHistory::lstHistory_Recall(int row)
{
    const auto& entries = history_.entries();
    // Guards against -1 for no item and against a row beyond the history.
    if (row < 0 || static_cast<std::size_t>(row) >= entries.size())
        return;
    recall_(recallText(entries[static_cast<std::size_t>(row)]));
}

void frmHistory::lstHistory_Copy()
{
    const auto& entries = history_.entries();
    std::vector<HistoryEntry> selected;
    for (int row = 0; row < lstHistory->count(); ++row) {
        // Rows past the history's end are skipped, so a list out of step copies only what the
        // history still holds.
        if (lstHistory->item(row)->isSelected() && static_cast<std::size_t>(row) < entries.size())
            selected.push_back(entries[static_cast<std::size_t>(row)]);
    }
    if (!selected.empty())
        QGuiApplication::clipboard()->setText(qs(copiedText(selected)));
}

void frmHistory::lstHistory_Menu(const QPoint& pos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("historyMenu"));
    QAction* copy = menu.addAction(tr("コピー"));
    // The menu still opens when nothing is chosen, with Copy greyed.
    copy->setEnabled(!lstHistory->selectedItems().isEmpty());
    connect(copy, &QAction::triggered, this, &frmHistory::lstHistory_Copy);
    menu.exec(lstHistory->viewport()->mapToGlobal(pos));
}

void frmHistory::cmdClearAll_Click()
{
    if (!askYesNo(this, tr("計算履歴をすべて消去しますか？"), translated(kHistoryTexts, kHistoryTitle)))
        return;
    // The list is emptied even when the store could not be cleared, since clear() empties the
    // history's own list first.
    const std::vector<Notice> notices = history_.clear();
    lstHistory->clear();
    showEmptyNote();
    // The notices from clear(): a file set aside, and any failure to clear.
    showNotices(this, notices, BoxIcon::Warning);
}

}  // namespace poteden
