// The number utilities window as a user works it: typing, clicking keys, Esc, the menu.
#include "utilities/form_sub.h"

#include "main_window/form_main.h"

#include "widgets/app_setup.h"
#include "widgets/twips.h"
#include "tests/common/box_answerer.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace poteden;

namespace {

// Text and title of the box that operationKeys expects whenever a key refuses what was typed; they
// are compared with what the BoxAnswerer caught.
const QString kRefusal = QString::fromUtf8("正しい数字を入れてね");
const QString kRefusalTitle = QString::fromUtf8("入力エラー");
// The answer line of a new window, and still its text after a refusal; the clear key and Esc empty
// the line instead of bringing this text back.
const QString kOpening = QString::fromUtf8("答えは");

// Answer-line texts for the prime key; rows that expect one of these also expect that no box was
// shown.
const QString kPrime = QString::fromUtf8("これは素数だよ");
const QString kNotPrime = QString::fromUtf8("これは素数じゃないよ");
const QString kLeap = QString::fromUtf8("その年はうるう年だぜ！");
const QString kNotLeap = QString::fromUtf8("その年はうるう年じゃない！");

// What a row expects when the key refuses the text: the box, and the answer line unchanged.
const QString kRefused = QStringLiteral("<refused>");

// Each lookup goes by object name, and findChild returns null for a name the window lacks; most
// slots dereference the result directly.
QLineEdit* input(QWidget& form) { return form.findChild<QLineEdit*>(QStringLiteral("TxtSubInput")); }
QLabel* answer(QWidget& form) { return form.findChild<QLabel*>(QStringLiteral("lblSubAnswer")); }
QPushButton* key(QWidget& form, const QString& name) { return form.findChild<QPushButton*>(name); }
// Empty when nothing holds focus, so a lost focus fails a comparison with a control's name instead
// of dereferencing null.
QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// The focus once the window is active again: a desktop hands activation back after a
// message box closes, the offscreen platform of the tests does not.
QString focusedAfterBox(QWidget& form)
{
    // If the window never becomes active, the marker string ends up in the QCOMPARE message, so
    // the failure shows why and not just a wrong name.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return QStringLiteral("<window not active>");
    return focused();
}

// Replaces the input by typing, as a user would after selecting all.
void type(QWidget& form, const QString& text)
{
    // Focus, select all and Delete empty the line through its own key handling, as a user's keys
    // would; with an empty `text`, keyClicks types nothing, which is how the "empty" rows get an
    // empty input.
    input(form)->setFocus();
    input(form)->selectAll();
    QTest::keyClick(input(form), Qt::Key_Delete);
    QTest::keyClicks(input(form), text);
}

}  // namespace

// Each slot builds its own FormSub on the stack, so no window state carries from one test to the
// next.
class FormSubTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first slot, so every window below is built after the application setup.
    void initTestCase() { setupApplication(); }

    void look()
    {
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QCOMPARE(form.windowTitle(), QString::fromUtf8("ぽてこ電卓２ 第２画面"));
        // Neither the minimize nor the maximize hint is set, and the equal minimum and maximum
        // size below make the window's size fixed.
        QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!form.windowIcon().isNull());
        QWidget* client = form.findChild<QWidget*>(QStringLiteral("client"));
        QCOMPARE(client->size(), twipsSize(4680, 1455));

        auto* menu = form.findChild<QMenuBar*>();
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions()[0]->text(), QString::fromUtf8("戻る(&B)"));
        QVERIFY(!menu->actions()[0]->menu());
        // The client area starts at or below the menu bar's bottom edge, so the bar covers none of
        // the controls.
        QVERIFY(client->geometry().top() >= menu->geometry().bottom());

        QLineEdit* box = input(form);
        QCOMPARE(box->geometry(), toPixels({120, 180, 1395, 315}));
        QCOMPARE(box->text(), QString());
        // Nine matches the hint label's limit and is what tenthCharacterCannotBeTyped checks from
        // the keyboard.
        QCOMPARE(box->maxLength(), 9);
        QVERIFY(box->alignment() & Qt::AlignRight);
        QVERIFY(!box->testAttribute(Qt::WA_InputMethodEnabled));

        auto* hint = form.findChild<QLabel*>(QStringLiteral("LblHint"));
        QCOMPARE(hint->text(), QString::fromUtf8("数値は半角で９ケタまでにしてね"));
        QCOMPARE(hint->geometry(), toPixels({1680, 120, 1815, 375}));

        QLabel* line = answer(form);
        QCOMPARE(line->text(), kOpening);
        QCOMPARE(line->geometry(), toPixels({960, 660, 2835, 255}));
        QVERIFY(line->autoFillBackground());
        QCOMPARE(line->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(line->frameShape(), QFrame::Box);
        QCOMPARE(line->alignment(), Qt::AlignCenter);
        // The light cyan is what the screen shows, not only what the palette says.
        const QImage shot = line->grab().toImage();
        // The pixel at x=3, half-way down, lies just inside the box frame and away from the
        // centred text, so it samples the background fill.
        QCOMPARE(QColor(shot.pixel(3, shot.height() / 2)), QColor(0xC0, 0xFF, 0xFF));
    }

    void keys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::newRow("clear") << "cmdSubClear" << QString::fromUtf8("Ｃ") << toPixels({120, 660, 735, 315});
        QTest::newRow("prime") << "cmdSubPrime" << QString::fromUtf8("素数") << toPixels({120, 1020, 735, 315});
        QTest::newRow("leap year") << "cmdSubLeapY" << QString::fromUtf8("うるう年") << toPixels({900, 1020, 855, 315});
        QTest::newRow("base 16") << "cmdSubTo16" << QString::fromUtf8("16進数") << toPixels({1800, 1020, 855, 315});
        QTest::newRow("base 8") << "cmdSubTo8" << QString::fromUtf8("8 進数") << toPixels({2700, 1020, 855, 315});
        QTest::newRow("base 2") << "cmdSubTo2" << QString::fromUtf8("2 進数") << toPixels({3600, 1020, 855, 315});
    }
    void keys()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        FormSub form;
        QPushButton* button = key(form, name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), place);
        // No key is default or autoDefault, so Return in the window presses none of them;
        // enterPressesNoKey checks that behaviour.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }

    void focusStartsInInputAndTabsInOrder()
    {
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(focused(), QStringLiteral("TxtSubInput"));
        QStringList order;
        // Seven Tabs pass the six keys and come back to the input, proving the tab chain closes on
        // itself; each Tab goes to whatever holds focus at that moment.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << focused();
        }
        QCOMPARE(order, (QStringList{"cmdSubPrime", "cmdSubLeapY", "cmdSubTo16", "cmdSubTo8", "cmdSubTo2",
                                     "cmdSubClear", "TxtSubInput"}));
    }

    void tenthCharacterCannotBeTyped()
    {
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClicks(input(form), QStringLiteral("1234567890"));
        // maxLength drops the tenth character, the final 0, and keeps the first nine.
        QCOMPARE(input(form)->text(), QStringLiteral("123456789"));
    }

    // One row per typed text and key: the answer line afterwards (or the box) and the focus.
    void operationKeys_data()
    {
        // `expected` is either the answer line after the click or kRefused for a box; `focus` is
        // the object name that must hold focus afterwards.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("focus");

        const QString in = QStringLiteral("TxtSubInput");
        // All five operation keys refuse an empty text, text with letters, and the row named "too
        // large"; in every refusal the focus goes back to the input.
        for (const char* name : {"cmdSubPrime", "cmdSubLeapY", "cmdSubTo16", "cmdSubTo8", "cmdSubTo2"}) {
            QTest::addRow("%s, empty", name) << name << "" << kRefused << in;
            QTest::addRow("%s, letters", name) << name << "12a" << kRefused << in;
            QTest::addRow("%s, too large", name) << name << "3E+09" << kRefused << in;
        }

        const QString to2 = QStringLiteral("cmdSubTo2");
        // A base key keeps the focus on itself. Fractions come out as whole numbers: 2.5 gives 10
        // (2), 3.5 gives 100 (4) and 6.4 gives 110 (6).
        QTest::newRow("base 2, 0") << to2 << "0" << "0" << to2;
        // 999999999 is 0x3B9AC9FF, which is 0x3B9ACA00 (one billion) minus 1; the binary and octal
        // rows show the same value.
        QTest::newRow("base 2, nine nines") << to2 << "999999999" << "111011100110101100100111111111" << to2;
        QTest::newRow("base 2, 2.5") << to2 << "2.5" << "10" << to2;
        QTest::newRow("base 2, 3.5") << to2 << "3.5" << "100" << to2;
        QTest::newRow("base 2, 6.4") << to2 << "6.4" << "110" << to2;
        // -1 shows as 32 ones, its 32-bit two's complement; the octal and hex rows show the same
        // bits as 37777777777 and FFFFFFFF.
        QTest::newRow("base 2, -1") << to2 << "-1" << QString(32, u'1') << to2;

        const QString to8 = QStringLiteral("cmdSubTo8");
        QTest::newRow("base 8, 0") << to8 << "0" << "0" << to8;
        QTest::newRow("base 8, nine nines") << to8 << "999999999" << "7346544777" << to8;
        QTest::newRow("base 8, 2.5") << to8 << "2.5" << "2" << to8;
        QTest::newRow("base 8, -1") << to8 << "-1" << "37777777777" << to8;

        const QString to16 = QStringLiteral("cmdSubTo16");
        QTest::newRow("base 16, 0") << to16 << "0" << "0" << to16;
        QTest::newRow("base 16, nine nines") << to16 << "999999999" << "3B9AC9FF" << to16;
        QTest::newRow("base 16, 3.5") << to16 << "3.5" << "4" << to16;
        QTest::newRow("base 16, -1") << to16 << "-1" << "FFFFFFFF" << to16;

        // The prime and leap-year keys give focus back to the input, unlike the base keys. 0, 1
        // and 1.0 are refused, and per the rows 4.6 answers like 5 and 7.5 like 8.
        const QString prime = QStringLiteral("cmdSubPrime");
        QTest::newRow("prime, 0") << prime << "0" << kRefused << in;
        QTest::newRow("prime, 1") << prime << "1" << kRefused << in;
        QTest::newRow("prime, 1.0") << prime << "1.0" << kRefused << in;
        QTest::newRow("prime, 2") << prime << "2" << kPrime << in;
        QTest::newRow("prime, 3") << prime << "3" << kPrime << in;
        QTest::newRow("prime, 4") << prime << "4" << kNotPrime << in;
        QTest::newRow("prime, 5") << prime << "5" << kPrime << in;
        QTest::newRow("prime, 9") << prime << "9" << kNotPrime << in;
        QTest::newRow("prime, nine nines") << prime << "999999999" << kNotPrime << in;
        QTest::newRow("prime, largest nine-digit prime") << prime << "999999937" << kPrime << in;
        QTest::newRow("prime, -7") << prime << "-7" << kPrime << in;
        QTest::newRow("prime, -8") << prime << "-8" << kPrime << in;
        QTest::newRow("prime, 4.6") << prime << "4.6" << kPrime << in;
        QTest::newRow("prime, 7.5") << prime << "7.5" << kNotPrime << in;
        QTest::newRow("prime, 1.4") << prime << "1.4" << kPrime << in;

        const QString leap = QStringLiteral("cmdSubLeapY");
        QTest::newRow("leap year, 0") << leap << "0" << kRefused << in;
        // 1900 is a century not divisible by 400, so it is not leap; 2000 is divisible by 400, so
        // it is.
        QTest::newRow("leap year, 1900") << leap << "1900" << kNotLeap << in;
        QTest::newRow("leap year, 2000") << leap << "2000" << kLeap << in;
        QTest::newRow("leap year, 2004") << leap << "2004" << kLeap << in;
        QTest::newRow("leap year, 2001") << leap << "2001" << kNotLeap << in;
        QTest::newRow("leap year, -4") << leap << "-4" << kLeap << in;
        QTest::newRow("leap year, 0.4") << leap << "0.4" << kLeap << in;
    }
    void operationKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QString, focus);

        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Checking the input right after typing tells a typing problem apart from a wrong answer.
        type(form, text);
        QCOMPARE(input(form)->text(), text);

        // The answerer is created before the click so it is already in place if the key raises a
        // box.
        BoxAnswerer boxes;
        QTest::mouseClick(key(form, name), Qt::LeftButton);

        if (expected == kRefused) {
            QCOMPARE(boxes.seen().size(), 1);
            QCOMPARE(boxes.seen()[0].text, kRefusal);
            QCOMPARE(boxes.seen()[0].title, kRefusalTitle);
            // A new window's answer line is kOpening, so an unchanged line after a refusal still
            // reads kOpening.
            QCOMPARE(answer(form)->text(), kOpening);
        } else {
            QCOMPARE(boxes.seen().size(), 0);
            QCOMPARE(answer(form)->text(), expected);
        }
        // Every row checks focus through focusedAfterBox, since after a box the offscreen platform
        // does not make the window active again; no key may alter the typed text.
        QCOMPARE(focusedAfterBox(form), focus);
        QCOMPARE(input(form)->text(), text);
    }

    // Every digit of the longest answers shows; a short one keeps the window's font.
    void longAnswersFitTheLine_data()
    {
        // `shrunk` says whether the answer line's font must end up smaller than the window's.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("nine nines") << "999999999" << "111011100110101100100111111111" << true;
        QTest::newRow("-1") << "-1" << QString(32, u'1') << true;
        // -8 as 32-bit two's complement is 29 ones followed by 000.
        QTest::newRow("-8") << "-8" << QString(29, u'1') + "000" << true;
        QTest::newRow("6") << "6" << "110" << false;
    }
    void longAnswersFitTheLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QFETCH(bool, shrunk);
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        type(form, text);
        QTest::mouseClick(key(form, "cmdSubTo2"), Qt::LeftButton);
        QLabel* line = answer(form);
        QCOMPARE(line->text(), digits);
        // The digits' width in the line's current font fits inside the contents rect, so no digit
        // is clipped.
        QVERIFY(line->fontMetrics().horizontalAdvance(digits) <= line->contentsRect().width());
        QCOMPARE(line->font().pointSizeF() < form.font().pointSizeF(), shrunk);

        // Esc restores the window's font, so a later short answer is not left in the reduced size.
        QTest::keyClick(input(form), Qt::Key_Escape);
        QCOMPARE(line->font().pointSizeF(), form.font().pointSizeF());
    }

    // A refusal after a real answer: 6 gives 110, then prime with 1 is refused, and 110 must still
    // show.
    void refusalKeepsTheAnswer()
    {
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        type(form, QStringLiteral("6"));
        QTest::mouseClick(key(form, "cmdSubTo2"), Qt::LeftButton);
        QCOMPARE(answer(form)->text(), QStringLiteral("110"));

        type(form, QStringLiteral("1"));
        BoxAnswerer boxes;
        QTest::mouseClick(key(form, "cmdSubPrime"), Qt::LeftButton);
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(answer(form)->text(), QStringLiteral("110"));
    }

    // 255 gives FF; the clear key then empties both lines instead of bringing back kOpening, and
    // puts focus on the input.
    void clearKeyEmptiesBoth()
    {
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        type(form, QStringLiteral("255"));
        QTest::mouseClick(key(form, "cmdSubTo16"), Qt::LeftButton);
        QCOMPARE(answer(form)->text(), QStringLiteral("FF"));
        QTest::mouseClick(key(form, "cmdSubClear"), Qt::LeftButton);
        QCOMPARE(input(form)->text(), QString());
        QCOMPARE(answer(form)->text(), QString());
        QCOMPARE(focused(), QStringLiteral("TxtSubInput"));
    }

    void escClearsFromAnyControl_data()
    {
        QTest::addColumn<QString>("focus");
        for (const char* name :
             {"TxtSubInput", "cmdSubPrime", "cmdSubLeapY", "cmdSubTo16", "cmdSubTo8", "cmdSubTo2", "cmdSubClear"})
            QTest::newRow(name) << name;
    }
    void escClearsFromAnyControl()
    {
        QFETCH(QString, focus);
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        type(form, QStringLiteral("8"));
        QTest::mouseClick(key(form, "cmdSubTo8"), Qt::LeftButton);
        QCOMPARE(answer(form)->text(), QStringLiteral("10"));

        // QTRY_COMPARE waits until the focus change has been processed before Esc is sent.
        auto* target = form.findChild<QWidget*>(focus);
        target->setFocus();
        QTRY_COMPARE(focused(), focus);
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(input(form)->text(), QString());
        QCOMPARE(answer(form)->text(), QString());
        QCOMPARE(focused(), QStringLiteral("TxtSubInput"));
        // Esc only clears; the window stays open.
        QVERIFY(form.isVisible());
    }

    // Typing 6 and pressing base 2 would show 110, so kOpening and no box afterwards prove that
    // neither Return on the input nor Return or Enter on a focused key pressed anything.
    void enterPressesNoKey()
    {
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        type(form, QStringLiteral("6"));
        BoxAnswerer boxes;
        QTest::keyClick(input(form), Qt::Key_Return);
        key(form, "cmdSubTo2")->setFocus();
        QTest::keyClick(key(form, "cmdSubTo2"), Qt::Key_Return);
        QTest::keyClick(key(form, "cmdSubTo2"), Qt::Key_Enter);
        QCOMPARE(answer(form)->text(), kOpening);
        QCOMPARE(boxes.seen().size(), 0);
        QVERIFY(form.isVisible());
    }

    void backMenuCloses()
    {
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* menu = form.findChild<QMenuBar*>();
        // Clicks the centre of the menu bar's only action; QTRY_VERIFY allows the close to happen
        // through the event loop.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
        QTRY_VERIFY(!form.isVisible());
    }

    void altBClosesToo()
    {
        FormSub form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Alt+B reaches the Back item through the & before B in its text.
        QTest::keyClick(input(form), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(!form.isVisible());
    }

    // Opened from the main window's menu item: modal, centred on the main window, new each time.
    void menuItemOpensItModalAndNew()
    {
        FormMain owner;
        // The main window gets a maker for modal FormSub windows; the menu item below opens
        // windows through it.
        owner.wireSideWindow(FormMain::SideWindow::Utilities, FormMain::modalWindow<FormSub>());
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        auto* item = owner.findChild<QAction*>(QStringLiteral("mnuNextForm"));
        QVERIFY(item && item->isEnabled());

        // What the timer records about the window while it is open.
        struct Visit {
            bool seen = false;
            bool modal = false;
            QPoint offset;
            QString input, answer;
        };
        // Looks at the window once it is up, works it if asked, and closes it by its menu.
        auto visit = [&](Visit& v, bool work) {
            // The timer is started before the item is triggered, so its ticks keep firing while
            // the window is up, even if the window runs its own event loop inside trigger().
            QTimer poll;
            poll.setInterval(10);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* form = qobject_cast<FormSub*>(QApplication::activeModalWidget());
                // `seen` keeps a later tick from looking at or closing the window a second time.
                if (!form || v.seen)
                    return;
                v.seen = true;
                v.modal = form->isModal();
                // Offset between the two frame centres; the check below allows a Manhattan length
                // of up to 2 pixels.
                v.offset = form->frameGeometry().center() - owner.frameGeometry().center();
                v.input = input(*form)->text();
                v.answer = answer(*form)->text();
                if (work) {
                    type(*form, QStringLiteral("6"));
                    QTest::mouseClick(key(*form, "cmdSubTo2"), Qt::LeftButton);
                }
                // Closes the window through its own Back action, the same path a user's click
                // takes.
                form->findChild<QMenuBar*>()->actions()[0]->trigger();
            });
            poll.start();
            item->trigger();
        };

        // The first visit leaves 110 in its window; the second must find an empty input and
        // kOpening, so each trigger shows a fresh window.
        Visit first, second;
        visit(first, true);
        QVERIFY(first.seen);
        QVERIFY(first.modal);
        QVERIFY2(first.offset.manhattanLength() <= 2, "centred over the main window");
        visit(second, false);
        QVERIFY(second.seen);
        QCOMPARE(second.input, QString());
        QCOMPARE(second.answer, kOpening);
    }
};

// Creates the application object and runs every private slot of FormSubTest.
QTEST_MAIN(FormSubTest)
#include "form_sub_test.moc"
