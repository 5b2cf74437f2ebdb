#include "main_window/form_main.h"

#include "main_window/caption_clock.h"
#include "main_window/display_copy.h"
#include "main_window/form_main_layout.h"
#include "main_window/keyboard_map.h"
#include "main_window/pasted_number.h"
#include "main_window/virtual_key.h"
#include "history/history_keeper.h"
#include "widgets/app_setup.h"
#include "widgets/controls.h"
#include "widgets/fitted_text.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/on_screen.h"
#include "widgets/result_label.h"
#include "widgets/window_kinds.h"
#include "platform/app_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>

namespace poteden {

namespace {

QColor systemColor(QPalette::ColorRole role) { return QApplication::palette().color(role); }

constexpr int kPanelBreath = 3;

ClockReading readingOf(const QDateTime& now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

}  // namespace

FormMain::FormMain(QWidget* parent) : FormMain(Services{}, parent) {}

FormMain::FormMain(Services services, QWidget* parent) : QMainWindow(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("FormMain"));
    // A fixed single border: the size belongs to the design, so there is no maximise button.
    setWindowFlags(kFixedWindow);
    if (services_.programFolder.isEmpty())
        services_.programFolder = applicationFolder();

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    buildDisplays(client_);
    buildMemoryRows(client_);
    buildAngleOptions(client_);
    buildKeys(client_);
    cmdViewHelp = makeButton(client_, {"cmdViewHelp", nullptr, layout::kViewHelpRect});
    connect(cmdViewHelp, &QPushButton::clicked, this, &FormMain::cmdViewHelp_Click);
    buildMenu();

    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("copyMainLine"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &FormMain::copyMainLine);
    addAction(copy);

    auto* paste = new QAction(this);
    paste->setObjectName(QStringLiteral("pasteNumber"));
    paste->setShortcut(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, &FormMain::pasteNumber);
    addAction(paste);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // A coarse timer may fire late enough to skip a second of the clock.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &FormMain::Timer1_Timer);

    // The whole window keeps the client's fixed size plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(twipsPoint(layout::kWindowLeft, layout::kWindowTop));

    // The keys take key events with the input method off, so no keystroke ends up in a composition.
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    Form_Load();
    keepOnScreen(this);
    equalsKey()->setFocus();
    qApp->installEventFilter(this);
}

FormMain::~FormMain() { qApp->removeEventFilter(this); }

void FormMain::buildDisplays(QWidget* client)
{
    for (const layout::DisplaySpec* entry : {&layout::kFormulaLine, &layout::kMainLine}) {
        // The start of a long number or formula is what gives way; the last key typed stays in sight.
        ResultLabel* line =
            makeResultLabel(client, {entry->name, nullptr, entry->rect}, Qt::AlignRight, entry->accessibleName);
        line->setFont(uiFont(11.25, true));
        // Keeps the last digit clear of the edge.
        line->setIndent(3);
        setColors(line, QColor(bgr(0x0000FF)), systemColor(QPalette::WindowText));
        line->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(line, &QLabel::customContextMenuRequested, this,
                [this, line](const QPoint& pos) { showDisplayMenu(line, pos); });
        (entry == &layout::kMainLine ? lblCalc : lblCalc2) = line;
    }
}

void FormMain::buildMemoryRows(QWidget* client)
{
    using namespace layout;
    for (const MemoryRowSpec& row : kMemoryRows) {
        const int slot = static_cast<int>(row.slot);
        QPushButton* store = makeButton(
            client, {row.storeName, row.storeCaption, {kStoreLeft, row.top, kStoreWidth, kMemoryRowHeight}, row.storeTooltip});
        connect(store, &QPushButton::clicked, this, [this, s = row.slot] { cmdMemory_Click(s); });

        QLabel* letter = makeLabel(client, {row.letterName, row.letter, {kLetterLeft, row.top, kLetterWidth, kMemoryRowHeight}},
                                   Qt::AlignHCenter);
        setColors(letter, systemColor(QPalette::WindowText), systemColor(QPalette::Mid));

        ResultLabel* memory =
            makeResultLabel(client, {row.memoryName, nullptr, {kMemoryLeft, row.top, kMemoryWidth, kMemoryRowHeight}},
                            Qt::AlignRight, row.memoryAccessibleName);
        setColors(memory, systemColor(QPalette::HighlightedText), systemColor(QPalette::Dark));
        lblMemory[slot] = memory;

        QPushButton* clear = makeButton(
            client, {row.clearName, row.clearCaption, {kClearLeft, row.top, kClearWidth, kMemoryRowHeight}, row.clearTooltip});
        connect(clear, &QPushButton::clicked, this, [this, s = row.slot] { cmdClearM_Click(s); });
    }
}

void FormMain::buildAngleOptions(QWidget* client)
{
    for (int i = 0; i < 2; ++i) {
        const layout::OptionSpec& entry = layout::kAngleOptions[i];
        auto* option = new QRadioButton(qs(entry.caption), client);
        option->setObjectName(indexedName("optKakudo", i));
        option->setGeometry(toPixels(entry.rect));
        option->setToolTip(qs(entry.tooltip));
        option->setAccessibleName(qs(entry.tooltip));
        connect(option, &QRadioButton::toggled, this, &FormMain::optKakudo_Click);
        optKakudo[i] = option;
    }
}

void FormMain::buildKeys(QWidget* client)
{
    for (const layout::CalcKeySpec& entry : layout::kCalcKeys) {
        const KeyIndex i = indexOf(entry.key);
        QPushButton* key = makeButton(client, {nullptr, nullptr, entry.rect, entry.tooltip});
        key->setObjectName(indexedName("cmdCalc", i));
        key->setText(qs(keyInfo(entry.key).caption));
        if (entry.key == layout::kPointKey)
            key->setFont(uiFont(9, true));
        key->setAccessibleName(entry.accessibleName ? qs(entry.accessibleName)
                               : entry.tooltip      ? qs(entry.tooltip)
                                                    : key->text());
        connect(key, &QPushButton::clicked, this, [this, i] { cmdCalc_Click(i); });
        cmdCalc[i] = key;
    }
}

void FormMain::buildMenu()
{
    QMenu* menu = nullptr;
    for (const layout::MenuSpec& entry : layout::kMenus) {
        QAction* action = nullptr;
        switch (entry.kind) {
        case layout::MenuKind::Menu:
            menu = menuBar()->addMenu(qs(entry.caption));
            menu->setObjectName(qs(entry.name));
            continue;
        case layout::MenuKind::Item:
            action = menu->addAction(qs(entry.caption));
            break;
        case layout::MenuKind::Action:
            action = menuBar()->addAction(qs(entry.caption));
            break;
        }
        action->setObjectName(qs(entry.name));
        if (entry.role == layout::MenuRole::Exit)
            connect(action, &QAction::triggered, this, &FormMain::mnuExit_Click);
        else if (entry.role == layout::MenuRole::Help)
            connect(action, &QAction::triggered, this, &FormMain::mnuHelp_Click);
        else if (entry.role == layout::MenuRole::OpenHistory) {
            // Enabled once the history is wired.
            action->setEnabled(false);
            historyItem_ = action;
        }
        else if (const auto side = layout::sideWindowOf(entry.role)) {
            // Enabled once its window is wired.
            action->setEnabled(false);
            sideWindowItems_[static_cast<std::size_t>(*side)] = action;
        }
    }
}

void FormMain::wireSideWindow(SideWindow which, WindowOpener open)
{
    QAction* item = sideWindowItems_[static_cast<std::size_t>(which)];
    disconnect(item, &QAction::triggered, this, nullptr);
    item->setEnabled(static_cast<bool>(open));
    if (open)
        connect(item, &QAction::triggered, this, [this, open = std::move(open)] { open(this); });
}

void FormMain::wireHistory(HistoryStore& store)
{
    history_ = std::make_unique<HistoryKeeper>(store, this, [this](const std::string& answer) { recallAnswer(answer); });
    disconnect(historyItem_, &QAction::triggered, this, nullptr);
    connect(historyItem_, &QAction::triggered, this, [this] { history_->open(); });
    historyItem_->setEnabled(true);
}

// The key-table panel is made the first time it is shown; most sessions never open it.
void FormMain::buildPanel()
{
    const QRect area = toPixels({0, layout::kPanelTitles[0].rect.top, layout::kClientWidth,
                                 layout::kClientHeightPanel - layout::kPanelTitles[0].rect.top});
    panel_ = new QWidget(client_);
    panel_->setObjectName(QStringLiteral("keyTablePanel"));
    panel_->setGeometry(area);
    const auto inPanel = [&area](const Twips& rect) { return toPixels(rect).translated(-area.topLeft()); };

    for (int i = 0; i < 2; ++i) {
        const layout::PanelLabelSpec& entry = layout::kPanelTitles[i];
        QLabel* title = makeLabel(panel_, {nullptr, entry.caption, entry.rect}, i == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        title->setObjectName(indexedName("lblViewTitle", i));
        title->setGeometry(inPanel(entry.rect));
        if (i == 0) {
            title->setFont(uiFont(9, true));
            title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
    }
    for (int i = 0; i < static_cast<int>(layout::kComKeys.size()); ++i) {
        const layout::PanelLabelSpec& entry = layout::kComKeys[i];
        QLabel* label = makeLabel(panel_, {nullptr, entry.caption, entry.rect}, Qt::AlignHCenter);
        label->setObjectName(indexedName("lblComKey", i));
        label->setGeometry(inPanel(entry.rect));
        label->setFont(uiFont(8.25));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The design's font leaves a few pixels free inside the sunken frame.
        showFittedText(label, label->text(), label->font(), CutSide::End, kPanelBreath);
    }
}

// The single-instance check belongs to the load as well; main() makes it before
// the window is built, so a refused second start builds no window at all.
void FormMain::Form_Load()
{
    for (const layout::MemoryRowSpec& row : layout::kMemoryRows)
        showMemory(row.slot);
    showLines();
    optKakudo[0]->setChecked(true);
    setClientHeight(layout::kClientHeightKeys);
    HelpShown = false;
    cmdViewHelp->setText(qs("表示"));
    WeekdayText = qs(weekdayText(services_.now().date().dayOfWeek() % 7));
    Timer1_Timer();
    Timer1->start();
}

void FormMain::showLines()
{
    lblCalc->showText(qs(engine_.mainLine()));
    lblCalc2->showText(qs(engine_.formulaLine()));
}

void FormMain::showMemory(Memory slot) { lblMemory[static_cast<int>(slot)]->showText(qs(engine_.memory(slot))); }

void FormMain::setClientHeight(int twips)
{
    client_->setFixedSize(twipsSize(layout::kClientWidth, twips));
    layout()->activate();
}

void FormMain::cmdCalc_Click(KeyIndex index)
{
    const std::int16_t stateBefore = engine_.vars().CalcState;
    const PressOutcome outcome = engine_.press(index);
    if (outcome.beep)
        QApplication::beep();
    for (const PressNotice& notice : outcome.notices) {
        lblCalc->showText(qs(notice.mainLine));
        lblCalc2->showText(qs(notice.formulaLine));
        showMessage(this, qs(notice.text), qs(notice.title));
    }
    showLines();
    if (history_)
        history_->pressed(index, stateBefore, outcome, engine_.formulaLine(), engine_.mainLine());
}

void FormMain::cmdMemory_Click(Memory slot)
{
    engine_.setMemory(slot, utf8(lblCalc->wholeText()));
    showMemory(slot);
}

void FormMain::cmdClearM_Click(Memory slot)
{
    engine_.setMemory(slot, "0");
    showMemory(slot);
}

void FormMain::optKakudo_Click() { engine_.setUseRadians(optKakudo[1]->isChecked()); }

void FormMain::cmdViewHelp_Click()
{
    if (HelpShown) {
        setClientHeight(layout::kClientHeightKeys);
        cmdViewHelp->setText(qs("表示"));
        HelpShown = false;
        panel_->hide();
    } else {
        if (!panel_)
            buildPanel();
        panel_->show();
        setClientHeight(layout::kClientHeightPanel);
        HelpShown = true;
        cmdViewHelp->setText(qs("非表示"));
    }
}

void FormMain::Timer1_Timer()
{
    const ClockReading now = readingOf(services_.now());
    TimeText = qs(timeText(now));
    DateText = qs(dateText(now));
    setWindowTitle(qs(captionText(utf8(DateText), utf8(WeekdayText), utf8(TimeText))));
}

void FormMain::mnuExit_Click()
{
    if (askYesNo(this, qs("マジでやめる？"), qs("終了？")))
        close();
}

// Every way the main window goes, by the menu or by the close box, passes here.
// Whether the program ends with it is the window pair's decision.
void FormMain::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    if (history_)
        history_->closeWindow();
    event->accept();
}

void FormMain::mnuHelp_Click()
{
    const QString readme = findApplicationFile(QStringLiteral("Readme.txt"), services_.programFolder);
    if (readme.isEmpty()) {
        showMessage(this, qs("ヘルプファイルが見つかりません。"));
        return;
    }
    if (!services_.opener || !services_.opener(QUrl::fromLocalFile(readme)))
        showMessage(this, qs("ヘルプファイルを開けませんでした。"));
}

bool FormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // The menu bar keeps its own keys while the user walks through it.
        if (widget->window() == this && widget != menuBar() && !menuBar()->isAncestorOf(widget))
            return Form_KeyDown(watched, static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool FormMain::Form_KeyDown(QObject* receiver, QKeyEvent* event)
{
    const int key = event->key();
    // Tab and Shift+Tab walk the controls, so that every control stays reachable from the keyboard.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;

    QPushButton* equals = equalsKey();
    const std::optional<CalcKey> mapped = calcKeyForVirtualKey(virtualKeyCode(*event));
    if (mapped)
        cmdCalc[indexOf(*mapped)]->click();
    equals->setFocus(Qt::OtherFocusReason);
    if (mapped)
        return true;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        equals->click();
        return true;
    }
    if (receiver == equals || isModifierKey(key))
        return false;
    // The control the key was meant for no longer has the focus; a button or option
    // acting on it now would be pressed or switched behind the user's back.
    return true;
}

void FormMain::copyMainLine() { QGuiApplication::clipboard()->setText(lblCalc->wholeText()); }

// Full-width digits and signs become ASCII before the number is read.
void FormMain::pasteNumber()
{
    const QString text = QGuiApplication::clipboard()->text().normalized(QString::NormalizationForm_KC);
    const std::optional<std::string> number = pastedNumber(utf8(text));
    if (!number) {
        QApplication::beep();
        return;
    }
    engine_.enterOperand(*number);
    showLines();
}

// A line of the history enters its answer as a recalled memory would.
void FormMain::recallAnswer(const std::string& answer)
{
    engine_.enterOperand(answer);
    showLines();
}

void FormMain::showDisplayMenu(ResultLabel* line, const QPoint& pos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("displayMenu"));
    connect(menu.addAction(qs("コピー")), &QAction::triggered, this,
            [line] { QGuiApplication::clipboard()->setText(line->wholeText()); });
    connect(menu.addAction(qs("式と答えをコピー")), &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(
            qs(formulaAndAnswerText(utf8(lblCalc2->wholeText()), utf8(lblCalc->wholeText()))));
    });
    menu.addSeparator();
    connect(menu.addAction(qs("貼り付け")), &QAction::triggered, this, &FormMain::pasteNumber);
    menu.exec(line->mapToGlobal(pos));
}

}  // namespace poteden
