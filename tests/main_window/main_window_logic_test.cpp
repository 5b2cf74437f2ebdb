#include "main_window/caption_clock.h"
#include "main_window/display_copy.h"
#include "main_window/form_main_layout.h"
#include "main_window/keyboard_map.h"

#include <QTest>

using namespace poteden;
using namespace Qt::StringLiterals;

class MainWindowLogicTest : public QObject {
    Q_OBJECT

private slots:
    void caption_data();
    void caption();
    void formulaAndAnswer_data();
    void formulaAndAnswer();
    void panelAgreesWithKeyboardMap();
};

void MainWindowLogicTest::caption_data()
{
    QTest::addColumn<QList<int>>("reading");  // year, month, day, hour, minute, second
    QTest::addColumn<int>("dayOfWeek");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two blanks at each joint") << QList<int>{2026, 12, 12, 23, 59, 58} << 6
                                              << u"ぽてこ電卓２  2026/12/12  土曜日  23:59:58"_s;
    QTest::newRow("zero padding, Sunday first") << QList<int>{2027, 1, 3, 0, 0, 5} << 0
                                                << u"ぽてこ電卓２  2027/01/03  日曜日  00:00:05"_s;
    QTest::newRow("midday") << QList<int>{2027, 1, 4, 12, 30, 0} << 1
                            << u"ぽてこ電卓２  2027/01/04  月曜日  12:30:00"_s;
}

void MainWindowLogicTest::caption()
{
    QFETCH(QList<int>, reading);
    QFETCH(int, dayOfWeek);
    QFETCH(QString, expected);
    const ClockReading now{reading[0], reading[1], reading[2], reading[3], reading[4], reading[5]};
    const std::string text = captionText(dateText(now), weekdayText(dayOfWeek), timeText(now));
    QCOMPARE(QString::fromStdString(text), expected);
}

void MainWindowLogicTest::formulaAndAnswer_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("result") << u"7×6="_s << u"42"_s << u"7×6= 42"_s;
    QTest::newRow("typing the left operand") << u"12"_s << u"12"_s << u"12"_s;
    QTest::newRow("nothing entered yet") << QString() << u"0"_s << u"0"_s;
    QTest::newRow("answer left empty by a refused factorial") << u"-2!="_s << QString() << u"-2!="_s;
}

void MainWindowLogicTest::formulaAndAnswer()
{
    QFETCH(QString, formula);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(formulaAndAnswerText(formula.toStdString(), answer.toStdString())), expected);
}

// The key-table panel is what users read to learn the keyboard; every line of it
// must press what it says, and every key outside the keypad must be on it.
void MainWindowLogicTest::panelAgreesWithKeyboardMap()
{
    QSet<QPair<int, int>> fromPanel;
    for (const layout::PanelLabelSpec& entry : layout::kComKeys) {
        const QString caption = QString::fromUtf8(entry.caption);
        const QStringList sides = caption.split(u';');
        QCOMPARE(sides.size(), 2);
        // The panel writes some captions full-width (Ｃ, ＝) or in other case (Asin).
        const QString keyCaption = sides[0].trimmed().normalized(QString::NormalizationForm_KC);
        std::optional<CalcKey> key;
        for (KeyIndex i = 0; i < kKeyCount; ++i) {
            const auto c = keyInfo(i).caption;
            if (QString::fromUtf8(c.data(), qsizetype(c.size())).compare(keyCaption, Qt::CaseInsensitive) == 0)
                key = keyAt(i);
        }
        QVERIFY2(key, qPrintable(caption));
        for (const QString& name : sides[1].split(u',')) {
            const QString trimmed = name.trimmed();
            if (trimmed == u"Enter"_s) {  // Enter presses "=" by the focus, not by the map
                QCOMPARE(*key, CalcKey::Equals);
                continue;
            }
            const std::optional<int> code = virtualKeyOfName(trimmed.toStdString());
            QVERIFY2(code, qPrintable(caption));
            QVERIFY2(calcKeyForVirtualKey(*code) == key, qPrintable(caption));
            fromPanel.insert({*code, indexOf(*key)});
        }
    }
    QSet<QPair<int, int>> outsideKeypad;
    for (const KeyboardBinding& b : keyboardMap())
        if (b.virtualKey < vk::Numpad0 || b.virtualKey > vk::Divide)
            outsideKeypad.insert({b.virtualKey, indexOf(b.key)});
    QCOMPARE(fromPanel, outsideKeypad);
}

QTEST_APPLESS_MAIN(MainWindowLogicTest)
#include "main_window_logic_test.moc"
