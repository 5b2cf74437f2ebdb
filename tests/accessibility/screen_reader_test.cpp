// Every window and the message boxes as a screen reader meets them, through Qt's
// accessibility interfaces: every control that takes the focus or shows something
// has a name in words, what changes by itself is announced, Tab reaches every
// control in a sensible order, and the control with the focus is marked.
#include "about/frm_about.h"
#include "area/frm_area.h"
#include "game/frm_game.h"
#include "help/text_window.h"
#include "history/calc_history.h"
#include "history/frm_history.h"
#include "history/history_text.h"
#include "main_window/form_main.h"
#include "utilities/form_sub.h"
#include "viewer/frm_view.h"
#include "widgets/app_setup.h"
#include "tests/common/box_answerer.h"
#include "tests/common/find_control.h"
#include "tests/common/x11_window_system.h"
#include "tests/game/count_down.h"
#include "tests/game/game_fakes.h"
#include "tests/history/history_fakes.h"
#include "tests/viewer/viewer_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace poteden;

namespace {

// What the windows announced (the names of the notifications that appeared) and
// which controls said their text changed, since the last clear.
QStringList g_said;
QStringList g_textChanged;

void recordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    if (!face)
        return;
    if (event->type() == QAccessible::ObjectShow && face->role() == QAccessible::Notification)
        g_said << face->text(QAccessible::Name);
    if (event->type() == QAccessible::TextUpdated && face->object())
        g_textChanged << face->object()->objectName();
}

// Containers that only hold other controls; a screen reader passes through them.
bool isBareContainer(QAccessibleInterface* face)
{
    switch (face->role()) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::MenuBar:
    case QAccessible::Separator:
        return !face->state().focusable;
    default:
        return false;
    }
}

// What a screen reader says a control is. On Linux a combo box's name is its current
// text; what it is comes from the label whose buddy it is.
QString spokenName(QAccessibleInterface* face)
{
    if (face->role() == QAccessible::ComboBox) {
        const auto labels = face->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return face->text(QAccessible::Name);
}

bool saysOnlySigns(const QString& name)
{
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString who(QAccessibleInterface* face)
{
    const QObject* object = face->object();
    const QString name = object && !object->objectName().isEmpty() ? object->objectName()
                         : object                                   ? QString::fromLatin1(object->metaObject()->className())
                                                                    : u"item"_s;
    return u"%1 (role 0x%2)"_s.arg(name).arg(int(face->role()), 0, 16);
}

// Every control in sight under `face` that a screen reader would leave unnamed, or
// name by a sign alone ("×", "√"): list rows hold data and may be signs ("/").
void collectUnnamed(QAccessibleInterface* face, QStringList& unnamed)
{
    if (!face || face->state().invisible)
        return;
    if (!isBareContainer(face)) {
        const QString name = spokenName(face);
        const bool data = face->role() == QAccessible::ListItem || face->role() == QAccessible::Cell;
        if (name.trimmed().isEmpty())
            unnamed << who(face) + u": no name"_s;
        else if (saysOnlySigns(name) && !data && !face->state().disabled)
            unnamed << who(face) + u": only the sign "_s + name;
    }
    for (int i = 0; i < face->childCount(); ++i)
        collectUnnamed(face->child(i), unnamed);
}

QStringList unnamedIn(QWidget* window)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

QAccessibleInterface* faceOf(const QWidget& window, const QString& name)
{
    return QAccessible::queryAccessibleInterface(control(window, name));
}

// Everything a window needs from outside, and each window made as a user opens it.
struct Desk {
    Desk()
    {
        const auto put = [this](const char* name, const QByteArray& bytes) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        };
        put("a.txt", "text");
        put("p.jpg", viewertest::png(40, 30, Qt::darkGreen));  // read by its content, whatever its extension
        put("bad.jpg", "no picture");
        history.text = savedLine({"7×6=", "42"}) + "\n";
        viewerFiles.sampleVolumes = {{"/", ""}};
    }

    std::unique_ptr<QWidget> open(const QString& which)
    {
        std::unique_ptr<QWidget> window;
        if (which == u"calculator")
            window = std::make_unique<FormMain>();
        else if (which == u"area")
            window = std::make_unique<frmArea>(frmArea::Services{});
        else if (which == u"utilities")
            window = std::make_unique<FormSub>();
        else if (which == u"viewer") {
            const std::string path = QFile::encodeName(folder.path()).toStdString();
            window = std::make_unique<frmView>(frmView::Services{viewerFiles, path, path});
        } else if (which == u"game")
            window = std::make_unique<frmGame>(frmGame::Services{table, store, random, clock});
        else if (which == u"version")
            window = std::make_unique<frmAbout>(Opener{});
        else if (which == u"history")
            window = std::make_unique<frmHistory>(calculations, [](const std::string&) {},
                                                  [](const QKeyEvent&) { return false; });
        else if (which == u"help text")
            window = std::make_unique<TextWindow>(u"ぽてこ電卓２ ヘルプ"_s, u"読むための文章"_s);
        else
            qFatal("no window %s", qPrintable(which));
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("window %s never became active", qPrintable(which));
        return window;
    }

    QTemporaryDir folder;
    viewertest::SampleFileSystem viewerFiles;
    Ranking table;
    MemoryStore store;
    ScriptedRandom random;
    SetClock clock;
    FakeHistoryStore history;
    CalcHistory calculations{history};
};

void click(const QWidget& window, const QString& name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}

// Starts a game whose count-down the test ticks itself.
void startGame(const QWidget& game)
{
    gametest::holdCountDown(game);
    click(game, u"cmdStart"_s);
}

// Ticks the count-down to its end, answering the end box.
void endGame(const QWidget& game)
{
    BoxAnswerer boxes;
    for (int i = 0; i < 20; ++i)
        gametest::tick(gametest::countDown(game));
}

// The first deal of every game is "1", "2", "14", "5", "9" with "5" to press.
constexpr int kFirstHitKey = 3;

// The window's state before it is looked at: what a user would have done by then.
void prepare(const QString& state, QWidget& window)
{
    if (state == u"key table")
        click(window, u"cmdViewHelp"_s);
    if (state == u"shape and diagrams") {
        control<QLineEdit>(window, u"txtInput_5"_s)->setText(u"2"_s);
        click(window, u"cmdCalc_3"_s);
        static_cast<QMainWindow&>(window).findChild<QAction*>(u"mnuSubView"_s)->trigger();
    }
    if (state == u"picture mode")
        click(window, u"optType_1"_s);
    if (state == u"playing") {
        startGame(window);
    }
    if (state == u"asking a name") {
        startGame(window);
        click(window, u"cmdPush_%1"_s.arg(kFirstHitKey));
        endGame(window);
        // A box that closes before the window manager has mapped it can leave the
        // focus nowhere; a user would click the window, the test asks for it.
        if (!QTest::qWaitForWindowActive(&window, 1000)) {
            window.activateWindow();
            window.raise();
        }
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the game never came back after its end box");
    }
}

// Tab from `first` until the focus comes back to it: the names of the controls met.
QStringList tabCycle(QWidget* first)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList met{first->objectName()};
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == first)
            break;
        met << now->objectName();
    }
    return met;
}

QImage around(QWidget& window, QWidget* control)
{
    const QRect area = QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).adjusted(-2, -2, 2, 2);
    return window.grab(area).toImage();
}

int pixelsChanged(const QImage& before, const QImage& after)
{
    int changed = 0;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setupApplication();
        useX11WindowSystem();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QAccessible::installUpdateHandler(recordEvent);
        // Qt switches its accessibility on once it has reached the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
    void init()
    {
        g_said.clear();
        g_textChanged.clear();
    }

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void messageBoxesAreNamed();
    void signsAreSpokenInWords_data();
    void signsAreSpokenInWords();
    void calculatorSaysEachNewMainLine();
    void areaSaysItsAnswerAndShape();
    void utilitiesSayTheAnswer();
    void gameSaysStartRoundsAndEnd();
    void viewerSaysWhatItHolds();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void tabReachesTheCalculatorsControls();
    void focusIsMarked_data();
    void focusIsMarked();
};

void ScreenReaderTest::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::newRow("calculator") << u"calculator"_s << u"key table"_s;
    QTest::newRow("area") << u"area"_s << u"shape and diagrams"_s;
    QTest::newRow("utilities") << u"utilities"_s << QString();
    QTest::newRow("viewer, text") << u"viewer"_s << QString();
    QTest::newRow("viewer, picture") << u"viewer"_s << u"picture mode"_s;
    QTest::newRow("game") << u"game"_s << QString();
    QTest::newRow("game, playing") << u"game"_s << u"playing"_s;
    QTest::newRow("game, asking a name") << u"game"_s << u"asking a name"_s;
    QTest::newRow("version") << u"version"_s << QString();
    QTest::newRow("history") << u"history"_s << QString();
    QTest::newRow("help text") << u"help text"_s << QString();
}

void ScreenReaderTest::everyControlIsNamed()
{
    QFETCH(QString, window);
    QFETCH(QString, state);
    Desk desk;
    auto opened = desk.open(window);
    prepare(state, *opened);
    const QAccessible::Role role = QAccessible::queryAccessibleInterface(opened.get())->role();
    QVERIFY2(role == QAccessible::Window || role == QAccessible::Dialog, qPrintable(u"role 0x%1"_s.arg(int(role), 0, 16)));
    const QStringList unnamed = unnamedIn(opened.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u"; "_s)));
}

// A box of each kind, walked while it is up: a warning, a question.
void ScreenReaderTest::messageBoxesAreNamed()
{
    Desk desk;
    auto area = desk.open(u"area"_s);
    QStringList unnamed;
    QString title;
    const auto walk = [&] {
        QWidget* box = QApplication::activeModalWidget();
        title = spokenName(QAccessible::queryAccessibleInterface(box));
        unnamed << unnamedIn(box);
    };
    {
        BoxAnswerer boxes(QMessageBox::Ok, walk);
        click(*area, u"cmdCalc_3"_s);  // a circle without its radius
        QTRY_COMPARE(boxes.seen().size(), 1);
    }
    QCOMPARE(title, u"入力エラー"_s);
    auto calculator = desk.open(u"calculator"_s);
    {
        BoxAnswerer boxes(QMessageBox::No, walk);
        calculator->findChild<QAction*>(u"mnuExit"_s)->trigger();
        QTRY_COMPARE(boxes.seen().size(), 1);
    }
    QCOMPARE(title, u"終了？"_s);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u"; "_s)));
}

void ScreenReaderTest::signsAreSpokenInWords_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("√") << u"calculator"_s << u"cmdCalc_16"_s << u"√"_s << u"平方根"_s;
    QTest::newRow("1/X") << u"calculator"_s << u"cmdCalc_17"_s << u"1/X"_s << u"逆数"_s;
    QTest::newRow("!") << u"calculator"_s << u"cmdCalc_18"_s << u"!"_s << u"階乗"_s;
    QTest::newRow("e") << u"calculator"_s << u"cmdCalc_19"_s << u"e"_s << u"ネイパー定数"_s;
    QTest::newRow("PI") << u"calculator"_s << u"cmdCalc_23"_s << u"PI"_s << u"円周率"_s;
    QTest::newRow("\\") << u"calculator"_s << u"cmdCalc_24"_s << u"\\"_s << u"整数の割り算"_s;
    QTest::newRow("^") << u"calculator"_s << u"cmdCalc_26"_s << u"^"_s << u"べき乗"_s;
    QTest::newRow("×") << u"calculator"_s << u"cmdCalc_7"_s << u"×"_s << u"掛ける"_s;
    QTest::newRow("key table") << u"calculator"_s << u"cmdViewHelp"_s << u"表示"_s << u"キー対応表を表示"_s;
    QTest::newRow("Ｃ") << u"utilities"_s << u"cmdSubClear"_s << u"Ｃ"_s << u"クリア"_s;
    QTest::newRow("viewer ×") << u"viewer"_s << u"cmdDummy"_s << u"×"_s << u"画像とテキストを消去"_s;
}

void ScreenReaderTest::signsAreSpokenInWords()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, spoken);
    Desk desk;
    auto opened = desk.open(window);
    QCOMPARE(::control<QAbstractButton>(*opened, control)->text(), caption);
    QCOMPARE(spokenName(faceOf(*opened, control)), spoken);
}

// The focus stays on "=": each change of the main line is said, or else of the
// formula line, and "=" says its answer even when it is the one already shown.
void ScreenReaderTest::calculatorSaysEachNewMainLine()
{
    Desk desk;
    auto form = desk.open(u"calculator"_s);
    for (const char* key : {"cmdCalc_0", "cmdCalc_7", "cmdCalc_6", "cmdCalc_41"})  // 7 × 6 =
        click(*form, QString::fromLatin1(key));
    QCOMPARE(g_said, (QStringList{u"7"_s, u"7×"_s, u"6"_s, u"42"_s}));
    QVERIFY(g_textChanged.contains(u"lblCalc"_s));
    g_said.clear();
    click(*form, u"cmdMemoryX"_s);  // a memory changes nothing on the main line
    QCOMPARE(g_said, QStringList());
}

void ScreenReaderTest::areaSaysItsAnswerAndShape()
{
    Desk desk;
    auto area = desk.open(u"area"_s);
    control<QLineEdit>(*area, u"txtInput_5"_s)->setText(u"2"_s);
    click(*area, u"cmdCalc_3"_s);
    QCOMPARE(g_said, QStringList{u"円の面積 12.56"_s});
    QCOMPARE(faceOf(*area, u"lblKind"_s)->text(QAccessible::Name), u"選んだ図形"_s);
    QCOMPARE(faceOf(*area, u"lblKind"_s)->text(QAccessible::Value), u"円"_s);
    QCOMPARE(faceOf(*area, u"lbl2"_s)->text(QAccessible::Value), u"円の面積"_s);
    QAccessibleInterface* diagram = faceOf(*area, u"ImgZ_4"_s);
    QCOMPARE(diagram->role(), QAccessible::Graphic);
    QCOMPARE(diagram->text(QAccessible::Description), u"円"_s);
}

void ScreenReaderTest::utilitiesSayTheAnswer()
{
    Desk desk;
    auto sub = desk.open(u"utilities"_s);
    QTest::keyClicks(control<QLineEdit>(*sub, u"TxtSubInput"_s), u"255"_s);
    click(*sub, u"cmdSubTo16"_s);
    click(*sub, u"cmdSubPrime"_s);
    QCOMPARE(g_said, (QStringList{u"FF"_s, u"これは素数じゃないよ"_s}));
}

void ScreenReaderTest::gameSaysStartRoundsAndEnd()
{
    Desk desk;
    // The second deal: every key "50"; the third, with the draws used up: every key "1".
    desk.random.draws = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    auto game = desk.open(u"game"_s);
    startGame(*game);
    click(*game, u"cmdPush_%1"_s.arg(kFirstHitKey));
    click(*game, u"cmdPush_4"_s);
    endGame(*game);
    QCOMPARE(g_said, (QStringList{u"スタート。押す数字は 5"_s, u"あたり。次は 50"_s, u"あたり。次は 1"_s,
                                  u"ゲーム終了。得点 2"_s}));
    QCOMPARE(faceOf(*game, u"lblScore"_s)->text(QAccessible::Value), u"2"_s);
    QCOMPARE(faceOf(*game, u"lblTime"_s)->text(QAccessible::Value), u"0"_s);
    QCOMPARE(faceOf(*game, u"txtName"_s)->text(QAccessible::Name), u"名前"_s);
}

// The lists are described by what they hold; a picture that shows or fails is said.
void ScreenReaderTest::viewerSaysWhatItHolds()
{
    Desk desk;
    auto viewer = desk.open(u"viewer"_s);
    const QString folder = desk.folder.path();
    QCOMPARE(faceOf(*viewer, u"DirSelect"_s)->text(QAccessible::Description), folder);
    QCOMPARE(faceOf(*viewer, u"DriveSelect"_s)->text(QAccessible::Value), u"/"_s);
    click(*viewer, u"optType_1"_s);
    auto* files = control<QListView>(*viewer, u"FileSelect"_s);
    const auto choose = [files](const QString& name) {
        const auto found = files->model()->match(files->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                 Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        files->setCurrentIndex(found.first());
    };
    choose(u"p.jpg"_s);
    QCOMPARE(faceOf(*viewer, u"FileSelect"_s)->text(QAccessible::Description), u"p.jpg"_s);
    QAccessibleInterface* picture = faceOf(*viewer, u"PicView"_s);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QTRY_COMPARE(picture->text(QAccessible::Description), u"p.jpg"_s);  // read off the GUI thread
    {
        BoxAnswerer boxes;
        choose(u"bad.jpg"_s);
        QTRY_COMPARE(boxes.seen().size(), 1);
    }
    QCOMPARE(g_said, (QStringList{u"画像 p.jpg を表示しました"_s, u"画像 bad.jpg を読み込めませんでした"_s}));
    QCOMPARE(picture->text(QAccessible::Description), u"p.jpg"_s);
}

void ScreenReaderTest::tabReachesEveryControl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("cycle");  // from its first control back to it
    const QStringList measures{u"txtInput_0"_s, u"txtInput_1"_s, u"txtInput_2"_s,
                               u"txtInput_3"_s, u"txtInput_4"_s, u"txtInput_5"_s};
    QStringList shapes;
    for (int i = 0; i < 11; ++i)
        shapes << u"cmdCalc_%1"_s.arg(i);
    QStringList pushKeys;
    for (int i = 0; i < 5; ++i)
        pushKeys << u"cmdPush_%1"_s.arg(i);
    // Tab stops once in the pair of mode options; the arrow keys choose between them.
    const QStringList lists{u"txtDisp"_s,   u"FileSelect"_s, u"DirSelect"_s,
                            u"DriveSelect"_s, u"optType_1"_s,  u"cmdExit"_s};
    QTest::newRow("area") << u"area"_s << QString() << measures + QStringList{u"cmdClear"_s} + shapes;
    QTest::newRow("utilities") << u"utilities"_s << QString()
                               << QStringList{u"TxtSubInput"_s, u"cmdSubPrime"_s, u"cmdSubLeapY"_s, u"cmdSubTo16"_s,
                                              u"cmdSubTo8"_s, u"cmdSubTo2"_s, u"cmdSubClear"_s};
    QTest::newRow("viewer, text") << u"viewer"_s << QString() << lists;
    QTest::newRow("viewer, picture")
        << u"viewer"_s << u"picture mode"_s
        << lists + QStringList{u"HScrol"_s, u"VScrol"_s, u"PicView"_s, u"cmdDummy"_s};
    QTest::newRow("game") << u"game"_s << QString() << QStringList{u"cmdStart"_s, u"cmdEnd"_s};
    QTest::newRow("game, playing") << u"game"_s << u"playing"_s << pushKeys;
    QTest::newRow("game, asking a name") << u"game"_s << u"asking a name"_s
                                         << QStringList{u"txtName"_s, u"cmdSave"_s, u"cmdStart"_s, u"cmdEnd"_s};
    QTest::newRow("version") << u"version"_s << QString() << QStringList{u"cmdOK"_s, u"lblMail"_s, u"lblURL"_s};
    QTest::newRow("history") << u"history"_s << QString() << QStringList{u"lstHistory"_s, u"cmdClearAll"_s};
    QTest::newRow("help text") << u"help text"_s << QString() << QStringList{u"txtText"_s, u"cmdClose"_s};
}

void ScreenReaderTest::tabReachesEveryControl()
{
    QFETCH(QString, window);
    QFETCH(QString, state);
    QFETCH(QStringList, cycle);
    Desk desk;
    auto opened = desk.open(window);
    prepare(state, *opened);
    QCOMPARE(tabCycle(control(*opened, cycle.first())).join(u' '), cycle.join(u' '));
}

// The calculator takes every key but Tab for its keyboard map, so Tab is how the
// focus reaches its controls: all of them but the second angle option. Qt makes a
// pair of options one stop, the one last focused, and leaves the other to the
// arrow keys, which the calculator lets through to its angle options.
void ScreenReaderTest::tabReachesTheCalculatorsControls()
{
    Desk desk;
    auto form = desk.open(u"calculator"_s);
    const QStringList met = tabCycle(QApplication::focusWidget());
    QStringList unmet;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !met.contains(w->objectName()))
            unmet << w->objectName();
    QCOMPARE(unmet, QStringList{u"optKakudo_1"_s});
    QCOMPARE(met.size(), 50);
    auto* deg = form->findChild<QWidget*>(u"optKakudo_0"_s);
    deg->setFocus(Qt::TabFocusReason);
    QTest::keyClick(deg, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"optKakudo_1"_s);
}

void ScreenReaderTest::focusIsMarked_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("elsewhere");
    QTest::newRow("shape key") << u"area"_s << QString() << u"cmdCalc_3"_s << u"txtInput_0"_s;
    QTest::newRow("file list") << u"viewer"_s << QString() << u"FileSelect"_s << u"cmdExit"_s;
    QTest::newRow("folder list") << u"viewer"_s << QString() << u"DirSelect"_s << u"cmdExit"_s;
    QTest::newRow("drive") << u"viewer"_s << QString() << u"DriveSelect"_s << u"cmdExit"_s;
    QTest::newRow("mode") << u"viewer"_s << QString() << u"optType_1"_s << u"cmdExit"_s;
    QTest::newRow("picture") << u"viewer"_s << u"picture mode"_s << u"PicView"_s << u"cmdExit"_s;
    QTest::newRow("scroll bar") << u"viewer"_s << u"picture mode"_s << u"HScrol"_s << u"cmdExit"_s;
    QTest::newRow("name box") << u"game"_s << u"asking a name"_s << u"txtName"_s << u"cmdSave"_s;
    QTest::newRow("mail link") << u"version"_s << QString() << u"lblMail"_s << u"cmdOK"_s;
    QTest::newRow("web link") << u"version"_s << QString() << u"lblURL"_s << u"cmdOK"_s;
}

// The control with the focus is marked by a line round it or in it.
void ScreenReaderTest::focusIsMarked()
{
    QFETCH(QString, window);
    QFETCH(QString, state);
    QFETCH(QString, control);
    QFETCH(QString, elsewhere);
    Desk desk;
    auto opened = desk.open(window);
    prepare(state, *opened);
    QWidget* marked = ::control(*opened, control);
    // Styles mark the focus once the keyboard has moved it: it is moved by Tab here.
    ::control(*opened, elsewhere)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ::control(*opened, elsewhere)->setFocus(Qt::TabFocusReason);
    const QImage without = around(*opened, marked);
    for (int i = 0; i < 50 && !marked->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(marked->hasFocus());
    // A mark is a line round the control, or much of one, not a pixel or two.
    const QImage with = around(*opened, marked);
    const int changed = pixelsChanged(without, with);
    const int leastMark = (with.width() + with.height()) / 2;
    QVERIFY2(changed >= leastMark, qPrintable(u"%1 pixels changed, %2 wanted"_s.arg(changed).arg(leastMark)));
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
