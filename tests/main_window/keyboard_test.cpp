// The calculator's keyboard: the keyboard map key by key, the laptop map on JIS and US
// key-downs, and a calculation typed on the keypad.
#include "tests/main_window/calculator_suite.h"
#include "widgets/app_setup.h"
#include "tests/common/box_answerer.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using poteden::FormMain;

// Each test function runs against the calculator window that init shows and cleanup destroys; w,
// key(i), formulaLine and mainLine come from CalculatorSuite.
class KeyboardTest : public CalculatorSuite {
    Q_OBJECT

private slots:
    // Runs once, before the first test function, so the application is set up before any window is
    // shown.
    void initTestCase() { poteden::setupApplication(); }
    // Runs before every test function and every data row, so each row starts with the window
    // showCalculator shows after the previous one was destroyed.
    void init() { showCalculator(); }
    // Destroying the window also drops every clicked connection a test made with it as context, so
    // one row's recorder never sees the next row's presses.
    void cleanup() { w.reset(); }

    void keyboardMap_data();
    void keyboardMap();
    void laptopKeys_data();
    void laptopKeys();
    void keypadCalculation();

private:
    QList<int> keysPressedBy(const std::function<void()>& typing);
};

void KeyboardTest::keyboardMap_data()
{
    // Each row gives the key sent, its modifiers, and the indices of the keys whose clicked signal
    // fires, in firing order; an empty list means no key is pressed.
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("pressed");
    // A default-constructed flag set holds no modifiers.
    const Qt::KeyboardModifiers none;
    // Keypad keys carry KeypadModifier; the same keys without it are the main row, which the rows
    // near the end expect to press nothing.
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    // Shift on its own presses index 41, the same key Enter presses; the row names show that 41 is
    // "=".
    QTest::newRow("Shift") << int(Qt::Key_Shift) << none << QList<int>{41};
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << QList<int>{14};
    QTest::newRow("E") << int(Qt::Key_E) << none << QList<int>{19};
    QTest::newRow("F") << int(Qt::Key_F) << none << QList<int>{18};
    QTest::newRow("G") << int(Qt::Key_G) << none << QList<int>{17};
    QTest::newRow("P") << int(Qt::Key_P) << none << QList<int>{23};
    QTest::newRow("R") << int(Qt::Key_R) << none << QList<int>{16};
    QTest::newRow("X") << int(Qt::Key_X) << none << QList<int>{20};
    QTest::newRow("Y") << int(Qt::Key_Y) << none << QList<int>{21};
    QTest::newRow("Z") << int(Qt::Key_Z) << none << QList<int>{22};
    QTest::newRow("keypad 0") << int(Qt::Key_0) << pad << QList<int>{12};
    QTest::newRow("keypad 1") << int(Qt::Key_1) << pad << QList<int>{8};
    QTest::newRow("keypad 2") << int(Qt::Key_2) << pad << QList<int>{9};
    QTest::newRow("keypad 3") << int(Qt::Key_3) << pad << QList<int>{10};
    QTest::newRow("keypad 4") << int(Qt::Key_4) << pad << QList<int>{4};
    QTest::newRow("keypad 5") << int(Qt::Key_5) << pad << QList<int>{5};
    QTest::newRow("keypad 6") << int(Qt::Key_6) << pad << QList<int>{6};
    QTest::newRow("keypad 7 presses the top-left key") << int(Qt::Key_7) << pad << QList<int>{0};
    QTest::newRow("keypad 8") << int(Qt::Key_8) << pad << QList<int>{1};
    QTest::newRow("keypad 9") << int(Qt::Key_9) << pad << QList<int>{2};
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << pad << QList<int>{7};
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << pad << QList<int>{15};
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << pad << QList<int>{11};
    QTest::newRow("keypad .") << int(Qt::Key_Period) << pad << QList<int>{13};
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << pad << QList<int>{3};
    // The function keys do not map in order: F1, F5 and F9 press 24, 25 and 26, F2, F6 and F10
    // press 27, 28 and 29, and so on through 35.
    QTest::newRow("F1") << int(Qt::Key_F1) << none << QList<int>{24};
    QTest::newRow("F2") << int(Qt::Key_F2) << none << QList<int>{27};
    QTest::newRow("F3") << int(Qt::Key_F3) << none << QList<int>{30};
    QTest::newRow("F4") << int(Qt::Key_F4) << none << QList<int>{33};
    QTest::newRow("F5") << int(Qt::Key_F5) << none << QList<int>{25};
    QTest::newRow("F6") << int(Qt::Key_F6) << none << QList<int>{28};
    QTest::newRow("F7") << int(Qt::Key_F7) << none << QList<int>{31};
    QTest::newRow("F8") << int(Qt::Key_F8) << none << QList<int>{34};
    QTest::newRow("F9") << int(Qt::Key_F9) << none << QList<int>{26};
    QTest::newRow("F10") << int(Qt::Key_F10) << none << QList<int>{29};
    QTest::newRow("F11") << int(Qt::Key_F11) << none << QList<int>{32};
    QTest::newRow("F12") << int(Qt::Key_F12) << none << QList<int>{35};
    QTest::newRow("Enter presses =, not the focused key") << int(Qt::Key_Return) << none << QList<int>{41};
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << pad << QList<int>{41};
    QTest::newRow("main-row 7 presses nothing") << int(Qt::Key_7) << none << QList<int>{};
    QTest::newRow("main-row minus presses nothing") << int(Qt::Key_Minus) << none << QList<int>{};
    QTest::newRow("letter A presses nothing") << int(Qt::Key_A) << none << QList<int>{};
    // QTest::keyClick with Shift first sends Shift's own key-down, which presses "=" as in the
    // Shift row, and then the E key-down presses 19, hence two entries in that order.
    QTest::newRow("Shift+E presses = on Shift's own key-down, then e")
        << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{41, 19};
    // X with Control still presses 20, just as X alone does.
    QTest::newRow("Ctrl is not examined") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                          << QList<int>{20};
}

void KeyboardTest::keyboardMap()
{
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, pressed);

    BoxAnswerer boxes;
    QList<int> seen;
    // Every key records its own index; the lambda captures i by value, so each connection keeps
    // the index it was made with.
    for (int i = 0; i < poteden::kKeyCount; ++i)
        connect(key(i), &QPushButton::clicked, w.get(), [&seen, i] { seen.append(i); });
    // Focus starts on key 0, away from "=", so a press of 41 cannot be the focused button's own
    // and the final focus check shows a real move.
    key(0)->setFocus();
    QCOMPARE(QApplication::focusWidget(), key(0));

    // The event goes to the focus widget, as a real key-down would; the key is stored as an int in
    // the data and cast back here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(qtKey), modifiers);

    QCOMPARE(seen, pressed);
    // Every row, including those that press nothing, expects the key-down to leave the focus on
    // "=" (41).
    QCOMPARE(QApplication::focusWidget(), key(41));
}

// The keys pressed while `typing` runs with the focus away from "=".
QList<int> KeyboardTest::keysPressedBy(const std::function<void()>& typing)
{
    QList<int> seen;
    for (int i = 0; i < poteden::kKeyCount; ++i)
        connect(key(i), &QPushButton::clicked, w.get(), [&seen, i] { seen.append(i); });
    key(0)->setFocus();
    // The callback's events are delivered synchronously, so every press is already in seen when it
    // returns.
    typing();
    return seen;
}

// Key-downs as the window system delivers them on a Japanese (JIS) and a US layout:
// Shift's own key-down first where the character needs it, then the key with the
// character it types. The scan codes are the physical keys, which differ.
void KeyboardTest::laptopKeys_data()
{
    // laptop says whether the laptop-keys menu item is turned on for the row; typed and scanCode
    // are set by hand on the event, since QTest::keyClick cannot set a scan code.
    QTest::addColumn<bool>("laptop");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<QList<int>>("pressed");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    // With the item on, main-row 7 presses index 0 just as keypad 7 does; the matching row with
    // the item off expects nothing.
    QTest::newRow("main-row 7") << true << int(Qt::Key_7) << none << u"7"_s << 16 << QList<int>{0};
    QTest::newRow("main-row 0") << true << int(Qt::Key_0) << none << u"0"_s << 19 << QList<int>{12};
    QTest::newRow("point") << true << int(Qt::Key_Period) << none << u"."_s << 60 << QList<int>{13};
    QTest::newRow("minus") << true << int(Qt::Key_Minus) << none << u"-"_s << 20 << QList<int>{11};
    QTest::newRow("slash") << true << int(Qt::Key_Slash) << none << u"/"_s << 61 << QList<int>{3};
    // The JIS and US rows for + differ only in scan code and both press 15, so the mapping goes by
    // key and text, not by the physical key.
    QTest::newRow("JIS Shift+; is +") << true << int(Qt::Key_Plus) << shift << u"+"_s << 47 << QList<int>{15};
    QTest::newRow("US Shift+= is +") << true << int(Qt::Key_Plus) << shift << u"+"_s << 21 << QList<int>{15};
    QTest::newRow("JIS Shift+: is *") << true << int(Qt::Key_Asterisk) << shift << u"*"_s << 48 << QList<int>{7};
    QTest::newRow("US Shift+8 is *, not 8") << true << int(Qt::Key_Asterisk) << shift << u"*"_s << 17 << QList<int>{7};
    // Same scan code as main-row 7, but Shift makes the character an apostrophe, which presses
    // nothing: the character typed decides.
    QTest::newRow("JIS Shift+7 is ', nothing") << true << int(Qt::Key_Apostrophe) << shift << u"'"_s << 16
                                              << QList<int>{};
    // With the item on, Shift's own key-down presses nothing; with it off, the last row expects it
    // to press "=", which is all that Shift+; presses then.
    QTest::newRow("Shift alone presses nothing") << true << int(Qt::Key_Shift) << none << QString() << 50
                                                << QList<int>{};
    QTest::newRow("Enter still presses =") << true << int(Qt::Key_Return) << none << u"\r"_s << 36 << QList<int>{41};
    QTest::newRow("keypad as before") << true << int(Qt::Key_7) << pad << u"7"_s << 79 << QList<int>{0};
    // The keypad comma presses 13, the same key as the keypad point.
    QTest::newRow("keypad comma as before") << true << int(Qt::Key_Comma) << pad << u","_s << 91 << QList<int>{13};
    QTest::newRow("letters as before") << true << int(Qt::Key_E) << none << u"e"_s << 26 << QList<int>{19};
    QTest::newRow("off: JIS Shift+; presses = on Shift")
        << false << int(Qt::Key_Plus) << shift << u"+"_s << 47 << QList<int>{41};
    QTest::newRow("off: main-row 7 presses nothing") << false << int(Qt::Key_7) << none << u"7"_s << 16 << QList<int>{};
    QTest::newRow("off: Shift alone presses =") << false << int(Qt::Key_Shift) << none << QString() << 50
                                               << QList<int>{41};
}

void KeyboardTest::laptopKeys()
{
    QFETCH(bool, laptop);
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);
    QFETCH(int, scanCode);
    QFETCH(QList<int>, pressed);

    BoxAnswerer boxes;
    auto* item = w->findChild<QAction*>(u"mnuLaptopKeys"_s);
    // Each row starts with a new window, so the item is expected off; if no action has that object
    // name, the test fails here.
    QVERIFY(item && !item->isChecked());
    // Triggering a checkable action toggles it, so the item is turned on only for laptop rows.
    if (laptop)
        item->trigger();
    QCOMPARE(item->isChecked(), laptop);

    const QList<int> seen = keysPressedBy([&] {
        // Builds the event with the given scan code, zero native virtual key and native modifiers,
        // and the typed text, then sends it straight to the focus widget.
        const auto send = [](QEvent::Type type, int k, Qt::KeyboardModifiers m, const QString& text, int code) {
            QKeyEvent event(type, k, m, quint32(code), 0, 0, text);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        };
        // Where the row carries Shift, Shift's own key-down comes first with no text, as the
        // window system sends it; no Shift release follows.
        if (modifiers.testFlag(Qt::ShiftModifier))
            send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString(), 50);
        send(QEvent::KeyPress, qtKey, modifiers, typed, scanCode);
        // The release is sent too; since each expected list holds at most one press, the release
        // must add none.
        send(QEvent::KeyRelease, qtKey, modifiers, typed, scanCode);
    });
    QCOMPARE(seen, pressed);
    QVERIFY(boxes.seen().isEmpty());  // no port: nothing to keep, nothing to report
}

// Types on whatever focus init leaves; no focus is set here.
void KeyboardTest::keypadCalculation()
{
    BoxAnswerer boxes;
    // Digits 1 and 2, then *, then 3, all from the keypad.
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_Asterisk, Qt::Key_3})
        QTest::keyClick(QApplication::focusWidget(), k, Qt::KeypadModifier);
    // The keypad * shows as × in the formula line.
    QCOMPARE(formulaLine(), u"12×3"_s);
    // Return presses "=" and, as keyboardMap checks, moves the focus there, so the Space below
    // lands on "=".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(mainLine(), u"36"_s);
    QCOMPARE(formulaLine(), u"12×3="_s);
    // Space on the focused "=" presses it as any button would: "=" in state 0 changes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(mainLine(), u"36"_s);
    QVERIFY(boxes.seen().isEmpty());
}

// QTEST_MAIN builds a full application object, which the shown windows need; the moc include
// supplies the Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
