// The calculator window: 42 keys, the formula and main display lines, three
// memories, degrees or radians, a clock in the caption, the key-table panel and
// the menu that leads to the other windows.
//
//   FormMain w;          // loads: engine at its start values, caption clock running
//   w.show();
//
// The window sees every key-down before its controls: a key of the keyboard map
// presses its calculator key, and every key-down leaves the focus on "=", so Enter
// presses "=". A side window's menu item stays disabled until wireSideWindow gives
// it a way to open its window, and "計算履歴(&R)" until wireHistory gives it a store.
//
// The menu "設定(&S)" shows the user's options as they were read at start and writes
// each change through the settings port at once; the window's place is written when
// the window closes or the program ends, and only while "終了した位置で開く(&P)" is on.
// The language chosen there applies from the next start, and a box says so in both
// languages. Without a port the options work for the session and nothing is kept.
#pragma once

#include "engine/calc_engine.h"
#include "main_window/side_window.h"
#include "main_window/user_options.h"
#include "platform/desktop_ports.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace poteden {

class ResultLabel;
class HistoryKeeper;
class TextWindow;
class HistoryStore;

class FormMain : public QMainWindow {
    Q_OBJECT

public:
    // What the window takes from the desktop: main() hands in the real ones, tests their own.
    struct Services {
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // Hands the read-me to the desktop; none, or a desktop that cannot open it:
        // the read-me shows in a window of the program's own.
        FileOpener openFile;
        QString programFolder;  // where the read-me is looked for; empty: the program's folder
        UserOptions options;    // as read at start; the window opens with them
        SettingsSection* settings = nullptr;  // where changes to them are kept; outlives the window
    };

    explicit FormMain(QWidget* parent = nullptr);
    explicit FormMain(Services services, QWidget* parent = nullptr);
    ~FormMain() override;

    using SideWindow = poteden::SideWindow;
    // Shows a side window over `parent`; a modal one returns when it is closed.
    using WindowOpener = std::function<void(QWidget* parent)>;

    // Enables the side window's menu item; each choice of it calls `open`.
    void wireSideWindow(SideWindow which, WindowOpener open);

    // The usual opener of a modal side window: made afresh at every opening, so
    // nothing it showed survives its closing, as Window(services..., parent).
    template <class Window, class... Services>
    static WindowOpener modalWindow(Services... services)
    {
        return [services...](QWidget* parent) {
            Window window(services..., parent);
            window.exec();
        };
    }

    // Wires side window `which`, whose row says it opens modal, to modalWindow<Window>.
    template <SideWindow which, class Window, class... Services>
    void wireModalWindow(Services... services)
    {
        static_assert(sideWindowRow(which).opening == Opening::Modal, "a kept window is wired by its owner");
        wireSideWindow(which, modalWindow<Window>(std::move(services)...));
    }

    // Enables "計算履歴(&R)" and from now on keeps every completed calculation in
    // `store`, which outlives the window. Keys typed into the history window press
    // what the keyboard map gives for them here.
    void wireHistory(HistoryStore& store);

    const CalcEngine& engine() const { return engine_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildDisplays(QWidget* client);
    void buildMemoryRows(QWidget* client);
    void buildAngleOptions(QWidget* client);
    void buildKeys(QWidget* client);
    void buildMenu();
    void buildPanel();
    void Form_Load();

    void cmdCalc_Click(KeyIndex index);
    void cmdMemory_Click(Memory slot);
    void cmdClearM_Click(Memory slot);
    void optKakudo_Click();
    void cmdViewHelp_Click();
    void Timer1_Timer();
    void mnuExit_Click();
    void mnuHelp_Click();
    void mnuLaptopKeys_Click(bool on);
    void mnuOpenWhereClosed_Click(bool on);
    void chooseLanguage(InterfaceLanguage language);
    void keepPlace();
    // Writes the changes through the settings port; a refusal is shown.
    // Writes `changes` in one step; nothing, and no problem, where no settings are kept.
    SettingsSaved saveSettings(const SettingChanges& changes);
    // Writes `changes` and says in a box when they could not be saved.
    void keepSettings(const SettingChanges& changes);
    void openWhereClosed();
    void showReadme(const QString& path);
    // Returns true when the key-down is used up and its receiver must not see it.
    bool Form_KeyDown(QObject* receiver, QKeyEvent* event);
    // Presses the key the keyboard map gives for `event`; false when it gives none.
    bool pressMappedKey(const QKeyEvent& event);
    bool actsOnFocusedControl(QObject* receiver, int key) const;

    void showLines();
    void sayMainLine();
    void showViewHelpCaption();
    void showMemory(Memory slot);
    void setClientHeight(int twips);
    void showDisplayMenu(ResultLabel* line, const QPoint& pos);
    void copyMainLine();
    void pasteNumber();
    void recallAnswer(const std::string& answer);
    QPushButton* equalsKey() const { return cmdCalc[indexOf(CalcKey::Equals)]; }

    Services services_;
    UserOptions& options_ = services_.options;  // as chosen now
    InterfaceLanguage drawnIn_;                  // the language of this session's windows
    CalcEngine engine_;

    bool HelpShown = false;
    QString TimeText;
    QString DateText;
    QString WeekdayText;

    QWidget* client_ = nullptr;
    ResultLabel* lblCalc = nullptr;
    ResultLabel* lblCalc2 = nullptr;
    std::array<QPushButton*, kKeyCount> cmdCalc{};
    std::array<ResultLabel*, 3> lblMemory{};
    std::array<QRadioButton*, 2> optKakudo{};
    QPushButton* cmdViewHelp = nullptr;
    QWidget* panel_ = nullptr;  // made at its first showing
    QTimer* Timer1 = nullptr;
    std::array<QAction*, kSideWindowCount> sideWindowItems_{};
    std::unique_ptr<HistoryKeeper> history_;  // made by wireHistory
    QPointer<TextWindow> readme_;             // the read-me's own window while it is open
};

}  // namespace poteden
