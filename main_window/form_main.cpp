#include "main_window/form_main.h"

#include "main_window/caption_clock.h"
#include "main_window/display_copy.h"
#include "main_window/form_main_layout.h"
#include "main_window/keyboard_map.h"
#include "main_window/virtual_key.h"
#include "widgets/app_setup.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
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

using namespace poteden;

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }
QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString indexedName(const char* name, int index) { return QStringLiteral("%1_%2").arg(text(name)).arg(index); }

QColor systemColor(QPalette::ColorRole role) { return QApplication::palette().color(role); }

void setColors(QWidget* widget, const QColor& foreground, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, foreground);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const Twips& rect,
                        const char* tooltip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(toPixels(rect));
    if (tooltip)
        button->setToolTip(text(tooltip));
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                  Qt::Alignment alignment)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // A caption is shown as written; none of them is rich text or has an access key.
    label->setTextFormat(Qt::PlainText);
    return label;
}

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
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (services_.programFolder.isEmpty())
        services_.programFolder = applicationFolder();

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    buildDisplays(client_);
    buildMemoryRows(client_);
    buildAngleOptions(client_);
    buildKeys(client_);
    cmdViewHelp = makeButton(client_, QStringLiteral("cmdViewHelp"), {}, layout::kViewHelpRect, nullptr);
    connect(cmdViewHelp, &QPushButton::clicked, this, &FormMain::cmdViewHelp_Click);
    buildMenu();

    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("copyMainLine"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &FormMain::copyMainLine);
    addAction(copy);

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
    cmdCalc[kEqualsKey]->setFocus();
    qApp->installEventFilter(this);
}

FormMain::~FormMain() { qApp->removeEventFilter(this); }

void FormMain::buildDisplays(QWidget* client)
{
    for (const layout::DisplaySpec* entry : {&layout::kFormulaLine, &layout::kMainLine}) {
        QLabel* line = makeLabel(client, text(entry->name), {}, toPixels(entry->rect), Qt::AlignRight);
        line->setFont(uiFont(11.25, true));
        // Keeps the last digit clear of the edge.
        line->setIndent(3);
        setColors(line, QColor(bgr(0x0000FF)), systemColor(QPalette::WindowText));
        line->setAccessibleName(text(entry->accessibleName));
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
        QPushButton* store = makeButton(client, text(row.storeName), text(row.storeCaption),
                                        {kStoreLeft, row.top, kStoreWidth, kMemoryRowHeight}, row.storeTooltip);
        connect(store, &QPushButton::clicked, this, [this, s = row.slot] { cmdMemory_Click(s); });

        QLabel* letter = makeLabel(client, text(row.letterName), text(row.letter),
                                   toPixels({kLetterLeft, row.top, kLetterWidth, kMemoryRowHeight}), Qt::AlignHCenter);
        setColors(letter, systemColor(QPalette::WindowText), systemColor(QPalette::Mid));

        QLabel* memory = makeLabel(client, text(row.memoryName), {},
                                   toPixels({kMemoryLeft, row.top, kMemoryWidth, kMemoryRowHeight}), Qt::AlignRight);
        setColors(memory, systemColor(QPalette::HighlightedText), systemColor(QPalette::Dark));
        memory->setAccessibleName(text(row.memoryAccessibleName));
        lblMemory[slot] = memory;

        QPushButton* clear = makeButton(client, text(row.clearName), text(row.clearCaption),
                                        {kClearLeft, row.top, kClearWidth, kMemoryRowHeight}, row.clearTooltip);
        connect(clear, &QPushButton::clicked, this, [this, s = row.slot] { cmdClearM_Click(s); });
    }
}

void FormMain::buildAngleOptions(QWidget* client)
{
    for (int i = 0; i < 2; ++i) {
        const layout::OptionSpec& entry = layout::kAngleOptions[i];
        auto* option = new QRadioButton(text(entry.caption), client);
        option->setObjectName(indexedName("optKakudo", i));
        option->setGeometry(toPixels(entry.rect));
        option->setToolTip(text(entry.tooltip));
        option->setAccessibleName(text(entry.tooltip));
        connect(option, &QRadioButton::toggled, this, &FormMain::optKakudo_Click);
        optKakudo[i] = option;
    }
}

void FormMain::buildKeys(QWidget* client)
{
    for (KeyIndex i = 0; i < kKeyCount; ++i) {
        const layout::CalcKeySpec& entry = layout::kCalcKeys[i];
        const QString caption = text(keyInfo(i).caption);
        QPushButton* key = makeButton(client, indexedName("cmdCalc", i), caption, entry.rect, entry.tooltip);
        if (i == layout::kPointKey)
            key->setFont(uiFont(9, true));
        key->setAccessibleName(entry.accessibleName ? text(entry.accessibleName)
                               : entry.tooltip      ? text(entry.tooltip)
                                                   : caption);
        connect(key, &QPushButton::clicked, this, [this, i] { cmdCalc_Click(i); });
        cmdCalc[i] = key;
    }
}

void FormMain::buildMenu()
{
    static constexpr const char* kSideItems[] = {"mnuAreaForm", "mnuNextForm", "mnuGoView", "mnuGoGame",
                                                 "mnuVersion"};
    QMenu* menu = nullptr;
    for (const layout::MenuSpec& entry : layout::kMenus) {
        QAction* action = nullptr;
        switch (entry.kind) {
        case layout::MenuKind::Menu:
            menu = menuBar()->addMenu(text(entry.caption));
            menu->setObjectName(text(entry.name));
            continue;
        case layout::MenuKind::Item:
            action = menu->addAction(text(entry.caption));
            break;
        case layout::MenuKind::Action:
            action = menuBar()->addAction(text(entry.caption));
            break;
        }
        action->setObjectName(text(entry.name));
        for (std::size_t s = 0; s < std::size(kSideItems); ++s) {
            if (qstrcmp(entry.name, kSideItems[s]) == 0) {
                action->setEnabled(false);
                sideWindowItems_[s] = action;
            }
        }
        if (qstrcmp(entry.name, "mnuExit") == 0)
            connect(action, &QAction::triggered, this, &FormMain::mnuExit_Click);
        else if (qstrcmp(entry.name, "mnuHelp") == 0)
            connect(action, &QAction::triggered, this, &FormMain::mnuHelp_Click);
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
        QLabel* title = makeLabel(panel_, indexedName("lblViewTitle", i), text(entry.caption), inPanel(entry.rect),
                                  i == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        if (i == 0) {
            title->setFont(uiFont(9, true));
            title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
    }
    for (int i = 0; i < static_cast<int>(layout::kComKeys.size()); ++i) {
        const layout::PanelLabelSpec& entry = layout::kComKeys[i];
        QLabel* label =
            makeLabel(panel_, indexedName("lblComKey", i), text(entry.caption), inPanel(entry.rect), Qt::AlignHCenter);
        label->setFont(uiFont(8.25));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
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
    cmdViewHelp->setText(text("表示"));
    WeekdayText = text(weekdayText(services_.now().date().dayOfWeek() % 7));
    Timer1_Timer();
    Timer1->start();
}

void FormMain::showLines()
{
    lblCalc->setText(text(engine_.mainLine()));
    lblCalc2->setText(text(engine_.formulaLine()));
}

void FormMain::showMemory(Memory slot) { lblMemory[static_cast<int>(slot)]->setText(text(engine_.memory(slot))); }

void FormMain::setClientHeight(int twips)
{
    client_->setFixedSize(twipsSize(layout::kClientWidth, twips));
    layout()->activate();
}

void FormMain::cmdCalc_Click(KeyIndex index)
{
    const PressOutcome outcome = engine_.press(index);
    showLines();
    if (outcome.beep)
        QApplication::beep();
    showNotices(this, outcome.notices);
}

void FormMain::cmdMemory_Click(Memory slot)
{
    engine_.setMemory(slot, lblCalc->text().toStdString());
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
        cmdViewHelp->setText(text("表示"));
        HelpShown = false;
        panel_->hide();
    } else {
        if (!panel_)
            buildPanel();
        panel_->show();
        setClientHeight(layout::kClientHeightPanel);
        HelpShown = true;
        cmdViewHelp->setText(text("非表示"));
    }
}

void FormMain::Timer1_Timer()
{
    const ClockReading now = readingOf(services_.now());
    TimeText = text(timeText(now));
    DateText = text(dateText(now));
    setWindowTitle(text(captionText(DateText.toStdString(), WeekdayText.toStdString(), TimeText.toStdString())));
}

void FormMain::mnuExit_Click()
{
    if (askYesNo(this, text("マジでやめる？"), text("終了？")))
        close();
}

// Every way the main window goes, by the menu or by the close box, passes here.
// Closing it ends the program.
void FormMain::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    event->accept();
}

void FormMain::mnuHelp_Click()
{
    const QString readme = findApplicationFile(QStringLiteral("Readme.txt"), services_.programFolder);
    if (readme.isEmpty()) {
        showMessage(this, text("ヘルプファイルが見つかりません。"));
        return;
    }
    if (!services_.opener(QUrl::fromLocalFile(readme)))
        showMessage(this, text("ヘルプファイルを開けませんでした。"));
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

    QPushButton* equals = cmdCalc[kEqualsKey];
    const std::optional<KeyIndex> mapped = calcKeyForVirtualKey(virtualKeyCode(*event));
    if (mapped)
        cmdCalc[*mapped]->click();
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

void FormMain::copyMainLine() { QGuiApplication::clipboard()->setText(lblCalc->text()); }

void FormMain::showDisplayMenu(QLabel* line, const QPoint& pos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("displayMenu"));
    connect(menu.addAction(text("コピー")), &QAction::triggered, this,
            [line] { QGuiApplication::clipboard()->setText(line->text()); });
    connect(menu.addAction(text("式と答えをコピー")), &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(
            text(formulaAndAnswerText(lblCalc2->text().toStdString(), lblCalc->text().toStdString())));
    });
    menu.exec(line->mapToGlobal(pos));
}
