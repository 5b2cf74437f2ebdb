#include "main_window/form_main.h"

#include "main_window/caption_clock.h"
#include "main_window/display_copy.h"
#include "main_window/form_main_layout.h"
#include "main_window/keyboard_map.h"
#include "main_window/pasted_number.h"
#include "main_window/virtual_key.h"
#include "help/help_texts.h"
#include "help/text_window.h"
#include "history/history_keeper.h"
#include "widgets/announce.h"
#include "widgets/app_setup.h"
#include "widgets/client_area.h"
#include "widgets/controls.h"
#include "widgets/fitted_text.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/on_screen.h"
#include "widgets/result_label.h"
#include "widgets/window_frames.h"
#include "widgets/window_kinds.h"
#include "platform/app_folder.h"

#include <QAbstractButton>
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
#include <algorithm>
#include <utility>
#include <vector>

namespace poteden {

namespace {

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

FormMain::FormMain(Services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)), drawnIn_(services_.options.language)
{
    setObjectName(QStringLiteral("FormMain"));
    // A fixed single border: the size belongs to the design, so there is no maximise button.
    setWindowFlags(kFixedWindow);
    if (services_.programFolder.isEmpty())
        services_.programFolder = applicationFolder();

    client_ = makeClientArea(this, layout::kClientWidth, layout::kClientHeightKeys);
    buildDisplays(client_);
    buildMemoryRows(client_);
    buildAngleOptions(client_);
    buildKeys(client_);
    cmdViewHelp = makeButton(client_, layout::kViewHelp);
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

    move(twipsPoint(layout::kWindowLeft, layout::kWindowTop));
    if (options_.openWhereClosed)
        openWhereClosed();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &FormMain::keepPlace);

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
    for (const ControlSpec* row : {&layout::kFormulaLine, &layout::kMainLine}) {
        ResultLabel* line = makeResultLabel(client, *row);
        // What the user reads must stay in sight: no window of the program opens over it.
        frames::markKeptClear(line);
        line->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(line, &QLabel::customContextMenuRequested, this,
                [this, line](const QPoint& pos) { showDisplayMenu(line, pos); });
        (row == &layout::kMainLine ? lblCalc : lblCalc2) = line;
    }
}

void FormMain::buildMemoryRows(QWidget* client)
{
    for (std::size_t slot = 0; slot < lblMemory.size(); ++slot) {
        const Memory memory = static_cast<Memory>(layout::kMemoryStores[slot].tag);
        QPushButton* store = makeButton(client, layout::kMemoryStores[slot]);
        connect(store, &QPushButton::clicked, this, [this, memory] { cmdMemory_Click(memory); });
        makeLabel(client, layout::kMemoryLetters[slot]);
        lblMemory[slot] = makeResultLabel(client, layout::kMemoryValues[slot]);
        QPushButton* clear = makeButton(client, layout::kMemoryClears[slot]);
        connect(clear, &QPushButton::clicked, this, [this, memory] { cmdClearM_Click(memory); });
    }
}

void FormMain::buildAngleOptions(QWidget* client)
{
    for (const ControlSpec& row : layout::kAngleOptions) {
        QRadioButton* option = makeOption(client, row);
        connect(option, &QRadioButton::toggled, this, &FormMain::optKakudo_Click);
        optKakudo[row.index] = option;
    }
}

void FormMain::buildKeys(QWidget* client)
{
    for (const ControlSpec& row : layout::kCalcKeys) {
        const KeyIndex i = row.index;
        QPushButton* key = makeButton(client, row);
        key->setText(translated(kEngineTexts, std::string(keyInfo(i).caption).c_str()));
        if (!row.accessibleName)
            key->setAccessibleName(row.tooltip ? key->toolTip() : key->text());
        connect(key, &QPushButton::clicked, this, [this, i] { cmdCalc_Click(i); });
        cmdCalc[i] = key;
    }
}

void FormMain::buildMenu()
{
    using layout::MenuCommand;
    using layout::MenuRole;
    buildMenuBar(menuBar(), layout::kMenus, [this](MenuRole role, QAction* action) {
        if (role == MenuRole(MenuCommand::Exit)) {
            connect(action, &QAction::triggered, this, &FormMain::mnuExit_Click);
        } else if (role == MenuRole(MenuCommand::Help)) {
            connect(action, &QAction::triggered, this, &FormMain::mnuHelp_Click);
        } else if (role == MenuRole(MenuCommand::LaptopKeys)) {
            action->setChecked(options_.laptopKeys);
            connect(action, &QAction::triggered, this, &FormMain::mnuLaptopKeys_Click);
        } else if (role == MenuRole(MenuCommand::OpenWhereClosed)) {
            action->setChecked(options_.openWhereClosed);
            connect(action, &QAction::triggered, this, &FormMain::mnuOpenWhereClosed_Click);
        } else if (const SideWindow* side = std::get_if<SideWindow>(&role)) {
            // Enabled once its window is wired.
            action->setEnabled(false);
            sideWindowItems_[static_cast<std::size_t>(*side)] = action;
        } else if (const InterfaceLanguage* language = std::get_if<InterfaceLanguage>(&role)) {
            action->setChecked(options_.language == *language);
            connect(action, &QAction::triggered, this, [this, language = *language] { chooseLanguage(language); });
        }
    });
}

void FormMain::mnuLaptopKeys_Click(bool on)
{
    options_.laptopKeys = on;
    keepSettings(SettingChanges::of(kLaptopKeys, on));
}

void FormMain::mnuOpenWhereClosed_Click(bool on)
{
    options_.openWhereClosed = on;
    keepSettings(SettingChanges::of(kOpenWhereClosed, on));
}

// The windows are built from translated rows, and handlers set texts of their own
// as they go; redrawing them all in another language at once would leave some of
// those behind, so the language applies to the windows of the next start.
void FormMain::chooseLanguage(InterfaceLanguage language)
{
    if (language == options_.language)
        return;
    options_.language = language;
    keepSettings(SettingChanges::of(kLanguage, languageKey(language)));
    if (language != drawnIn_) {
        // In both languages: whoever chose may not read the one the windows are in now.
        showMessage(this,
                    QStringLiteral("表示の言語は次回の起動から切り替わります。\n"
                                   "The new language applies the next time the calculator starts."),
                    QStringLiteral("Language / 言語"));
    }
}

SettingsSaved FormMain::saveSettings(const SettingChanges& changes)
{
    if (!services_.settings)
        return {};
    return services_.settings->save(changes);
}

void FormMain::keepSettings(const SettingChanges& changes)
{
    const SettingsSaved saved = saveSettings(changes);
    if (!saved.saved && !saved.problem.isEmpty())
        showMessage(this, tr("設定を保存できませんでした（%1）。\n%2").arg(saved.problem, services_.settings->place()),
                    {}, BoxIcon::Warning);
}

// The place the window stood when the program last ended, while it can still be
// reached there: a monitor unplugged since then takes its places with it, and the
// window opens at the design place. keepOnScreen brings the rest of the frame in.
void FormMain::openWhereClosed()
{
    if (!options_.place)
        return;
    const placement::Box frame = frames::frameOf(this).movedTo(*options_.place);
    const int titleBar = frames::margins(this).top();
    const placement::Box screen = frames::availableAreaAt(placement::titleBarMiddle(frame, titleBar));
    if (placement::reachableAt(frame, titleBar, screen))
        frames::moveFrame(this, *options_.place);
}

// Whichever comes first of the window closing and the program ending keeps the
// place; a minimised window has no place the user chose.
void FormMain::keepPlace()
{
    if (!options_.openWhereClosed || !isVisible() || isMinimized())
        return;
    const placement::Spot place = frames::frameOf(this).topLeft();
    options_.place = place;
    SettingChanges changes = SettingChanges::of(kLeft, place.x);
    changes.set(kTop, place.y);
    const SettingsSaved saved = saveSettings(changes);
    // The program is ending: no box holds it up.
    if (!saved.saved && !saved.problem.isEmpty())
        warnOnStandardError("位置を保存できませんでした", saved.problem, "The window's place could not be saved.");
}

void FormMain::wireSideWindow(SideWindow which, WindowOpener open)
{
    QAction* item = sideWindowItems_.at(static_cast<std::size_t>(which));
    disconnect(item, &QAction::triggered, this, nullptr);
    item->setEnabled(static_cast<bool>(open));
    if (open)
        connect(item, &QAction::triggered, this, [this, open = std::move(open)] { open(this); });
}

void FormMain::wireHistory(HistoryStore& store)
{
    history_ = std::make_unique<HistoryKeeper>(
        store, this, [this](const std::string& answer) { recallAnswer(answer); },
        [this](const QKeyEvent& key) { return pressMappedKey(key); });
    wireSideWindow(SideWindow::History, [this](QWidget*) { history_->open(); });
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

    for (const ControlSpec& row : layout::kPanelTitles)
        makeLabel(panel_, row)->setGeometry(inPanel(row.rect));
    // One font for every cell, the largest that the longest caption fits: cells of a
    // table drawn in different sizes read as different kinds of thing. The design's
    // font leaves a few pixels free inside the sunken frame.
    const auto tightness = [](const QFont& font) {
        return std::pair(font.pointSizeF(), font.stretch() == QFont::AnyStretch ? 100 : font.stretch());
    };
    std::vector<QLabel*> cells;
    QFont common;
    for (const ControlSpec& row : layout::kComKeys) {
        QLabel* label = makeLabel(panel_, row);
        label->setGeometry(inPanel(row.rect));
        if (cells.empty())
            common = label->font();
        fitFontToText(label, label->text(), kPanelBreath);
        const QFont fitted = label->font();
        if (tightness(fitted) < tightness(common))
            common = fitted;
        cells.push_back(label);
    }
    for (QLabel* label : cells)
        showFittedText(label, label->text(), common, CutSide::End, kPanelBreath);
}

// The single-instance check belongs to the load as well; main() makes it before
// the window is built, so a refused second start builds no window at all.
void FormMain::Form_Load()
{
    for (const ControlSpec& row : layout::kMemoryValues)
        showMemory(static_cast<Memory>(row.tag));
    showLines();
    optKakudo[0]->setChecked(true);
    setClientHeight(layout::kClientHeightKeys);
    HelpShown = false;
    showViewHelpCaption();
    WeekdayText = translated(kCaptionClockTexts, weekdayText(services_.now().date().dayOfWeek() % 7).c_str());
    Timer1_Timer();
    Timer1->start();
}

void FormMain::showLines()
{
    lblCalc->showText(qs(engine_.mainLine()));
    lblCalc2->showText(qs(engine_.formulaLine()));
}

// The focus stays on "=" whatever is pressed, so a screen reader would not read the
// main line by itself.
void FormMain::sayMainLine() { announce(lblCalc, lblCalc->wholeText()); }

void FormMain::showMemory(Memory slot) { lblMemory[static_cast<int>(slot)]->showText(qs(engine_.memory(slot))); }

void FormMain::setClientHeight(int twips) { setClientSize(client_, layout::kClientWidth, twips); }

void FormMain::cmdCalc_Click(KeyIndex index)
{
    const QString mainLineBefore = lblCalc->wholeText();
    const QString formulaBefore = lblCalc2->wholeText();
    const PressOutcome outcome = engine_.press(index);
    if (outcome.beep)
        QApplication::beep();
    for (const PressNotice& notice : outcome.notices) {
        lblCalc->showText(qs(notice.mainLine));
        lblCalc2->showText(qs(notice.formulaLine));
        showNotices(this, {notice});
    }
    showLines();
    // "=" says its answer even when it is the one shown before; an operator, which
    // leaves the main line as it was, says the formula it made.
    if (lblCalc->wholeText() != mainLineBefore || keyAt(index) == CalcKey::Equals)
        sayMainLine();
    else if (lblCalc2->wholeText() != formulaBefore)
        announce(lblCalc2, lblCalc2->wholeText());
    if (history_)
        history_->pressed(outcome);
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
        HelpShown = false;
        panel_->hide();
    } else {
        if (!panel_)
            buildPanel();
        panel_->show();
        setClientHeight(layout::kClientHeightPanel);
        HelpShown = true;
    }
    showViewHelpCaption();
}

// The caption says only "表示" or "非表示"; a screen reader says of what.
void FormMain::showViewHelpCaption()
{
    cmdViewHelp->setText(HelpShown ? tr("非表示") : tr("表示"));
    cmdViewHelp->setAccessibleName(HelpShown ? tr("キー対応表を非表示") : tr("キー対応表を表示"));
}

void FormMain::Timer1_Timer()
{
    const ClockReading now = readingOf(services_.now());
    TimeText = qs(timeText(now));
    DateText = qs(dateText(now));
    setWindowTitle(qs(captionText(utf8(applicationTitle()), utf8(DateText), utf8(WeekdayText),
                                  utf8(TimeText))));
}

void FormMain::mnuExit_Click()
{
    if (askYesNo(this, tr("マジでやめる？"), tr("終了？")))
        close();
}

// Every way the main window goes, by the menu or by the close box, passes here.
// Whether the program ends with it is the window pair's decision.
void FormMain::closeEvent(QCloseEvent* event)
{
    keepPlace();
    Timer1->stop();
    if (history_)
        history_->closeWindow();
    event->accept();
}

// The read-me in the interface's language, else the Japanese one; the desktop's own viewer first. Whether it could open the read-me is known only
// when its opener has ended, later; until then the calculator goes on, and when no
// program could, the read-me shows in the window of the program's own, so help
// always answers.
void FormMain::mnuHelp_Click()
{
    QString readme;
    for (const QString& name : readmeNames()) {
        readme = findApplicationFile(name, services_.programFolder);
        if (!readme.isEmpty())
            break;
    }
    if (readme.isEmpty()) {
        showMessage(this, tr("ヘルプファイルが見つかりません。"));
        return;
    }
    if (!services_.openFile) {
        showReadme(readme);
        return;
    }
    services_.openFile(readme, [form = QPointer<FormMain>(this), readme](bool opened) {
        if (!opened && form)
            form->showReadme(readme);
    });
}

void FormMain::showReadme(const QString& path)
{
    if (readme_) {
        readme_->raise();
        readme_->activateWindow();
        return;
    }
    const std::optional<QString> text = readHelpFile(path);
    if (!text) {
        showMessage(this, tr("ヘルプファイルを開けませんでした。"));
        return;
    }
    readme_ = new TextWindow(tr("ぽてこ電卓２ ヘルプ"), *text, this);
    readme_->setAttribute(Qt::WA_DeleteOnClose);
    readme_->show();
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

    // Space presses, and the arrows switch, a control that Tab reached and that no key
    // of the map can press: the memory keys, the angle options, the panel's key. The map
    // has neither, so every calculator key still answers only to the map.
    if (actsOnFocusedControl(receiver, key))
        return false;

    QPushButton* equals = equalsKey();
    const bool mapped = pressMappedKey(*event);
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

bool FormMain::actsOnFocusedControl(QObject* receiver, int key) const
{
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    if (!widget || !widget->hasFocus() || std::find(cmdCalc.begin(), cmdCalc.end(), widget) != cmdCalc.end())
        return false;
    if (key == Qt::Key_Space)
        return qobject_cast<const QAbstractButton*>(widget) != nullptr;
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    return arrow && std::find(optKakudo.begin(), optKakudo.end(), widget) != optKakudo.end();
}

bool FormMain::pressMappedKey(const QKeyEvent& event)
{
    const std::optional<CalcKey> mapped =
        calcKeyFor(keyDownOf(event), options_.laptopKeys ? KeyboardMap::Laptop : KeyboardMap::Standard);
    if (mapped)
        cmdCalc[indexOf(*mapped)]->click();
    return mapped.has_value();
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
    sayMainLine();
}

// A line of the history enters its answer as a recalled memory would.
void FormMain::recallAnswer(const std::string& answer)
{
    engine_.enterOperand(answer);
    showLines();
    sayMainLine();
}

void FormMain::showDisplayMenu(ResultLabel* line, const QPoint& pos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("displayMenu"));
    connect(menu.addAction(tr("コピー")), &QAction::triggered, this,
            [line] { QGuiApplication::clipboard()->setText(line->wholeText()); });
    connect(menu.addAction(tr("式と答えをコピー")), &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(
            qs(formulaAndAnswerText(utf8(lblCalc2->wholeText()), utf8(lblCalc->wholeText()))));
    });
    menu.addSeparator();
    connect(menu.addAction(tr("貼り付け")), &QAction::triggered, this, &FormMain::pasteNumber);
    menu.exec(line->mapToGlobal(pos));
}

}  // namespace poteden
