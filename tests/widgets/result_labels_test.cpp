// The labels that show results, in the windows themselves: a long answer shows
// whole inside its label or visibly cut, and a screen reader gets the whole text
// under the label's Japanese name. Registered at 100 % and at 200 %.
#include "area/frm_area.h"
#include "game/frm_game.h"
#include "main_window/form_main.h"
#include "utilities/form_sub.h"
#include "widgets/app_setup.h"
#include "widgets/result_label.h"
#include "tests/common/find_control.h"
#include "tests/game/game_fakes.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;
using namespace poteden;

namespace {

// Where the painted text of a label reaches the edge of its contents: a text wider
// than its label is painted past the edge, the start of a right-aligned number
// lost there. Empty when the ink keeps clear of both edges.
QString inkAtEdges(QLabel* label)
{
    const QImage shot = label->grab().toImage();
    const double ratio = shot.devicePixelRatio();
    const QRect contents = label->contentsRect();
    const QColor ground = label->palette().color(QPalette::Window);
    const auto inkInColumn = [&](int x) {
        const int column = static_cast<int>(x * ratio);
        for (int y = static_cast<int>(contents.top() * ratio); y < static_cast<int>((contents.bottom() + 1) * ratio); ++y)
            if (shot.pixelColor(column, y) != ground)
                return true;
        return false;
    };
    QStringList edges;
    if (inkInColumn(contents.left()) || inkInColumn(contents.left() + 1))
        edges << u"left"_s;
    if (inkInColumn(contents.right()))
        edges << u"right"_s;
    return edges.join(u", "_s);
}

QString accessibleText(QWidget* label)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    if (!face || !face->textInterface())
        return u"<no text interface>"_s;
    return face->textInterface()->text(0, face->textInterface()->characterCount());
}

QString accessibleName(QWidget* label)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    return face ? face->text(QAccessible::Name) : QString();
}

ResultLabel* resultLabel(const QWidget& window, const QString& name) { return control<ResultLabel>(window, name); }

// Whether `shown` is `whole` cut in its middle: its start and its end, with "…" between.
bool keptEnds(const QString& shown, const QString& whole)
{
    const qsizetype mark = shown.indexOf(u'…');
    if (mark <= 0 || mark == shown.size() - 1 || shown.count(u'…') != 1)
        return false;
    return whole.startsWith(shown.left(mark)) && whole.endsWith(shown.mid(mark + 1));
}

// The tooltip Qt shows when the pointer rests on the middle of `widget`.
QLabel* shownToolTip(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rest);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return static_cast<QLabel*>(top);
    return nullptr;
}

void paste(FormMain& form, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(form.focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

// The longest number a paste takes, its leading 1 the digit a cut start would lose.
const QString kSixtyFourDigits = u"1"_s + u"234567890"_s.repeated(7);

// A calculator with the longest pasted number as its left operand.
struct PastedCalculator {
    PastedCalculator()
    {
        form.show();
        if (QTest::qWaitForWindowActive(&form))
            paste(form, kSixtyFourDigits);
    }
    FormMain form;
};

}  // namespace

class ResultLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setupApplication();
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void areaAnswers_data();
    void areaAnswers();
    void mainLineHoldsALongPaste();
    void longFormulaIsCutInItsMiddle();
    void cutMainLineCopiesWhole();
    void screenReadersReadEveryResult();
};

void ResultLabelsTest::areaAnswers_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("boxes");  // 高さ, 底辺, 上辺, 縦, 横, 半径
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("designFont");
    constexpr int sphere = 4, rectangle = 1, circle = 3;
    const auto radius = [](const QString& r) { return QStringList{{}, {}, {}, {}, {}, r}; };
    QTest::newRow("short answer") << circle << radius(u"2"_s) << u"12.56"_s << true;
    QTest::newRow("tiny sphere") << sphere << radius(u"0.01"_s) << u"4.18666666666667E-06"_s << false;
    QTest::newRow("large sphere") << sphere << radius(u"99999"_s) << u"4.18654106792266E+15"_s << false;
    QTest::newRow("thirty-digit side") << rectangle
                                       << QStringList{{}, {}, {}, u"123456789012345678901234567890"_s, u"1"_s, {}}
                                       << u"1.23456789012346E+29"_s << false;
    QTest::newRow("three-digit exponent") << sphere << radius(u"1e100"_s) << u"4.18666666666667E+300"_s << false;
}

// Each answer shows whole: no ellipsis, no ink cut at an edge; the design's font
// stays for an answer that fits it.
void ResultLabelsTest::areaAnswers()
{
    QFETCH(int, shape);
    QFETCH(QStringList, boxes);
    QFETCH(QString, answer);
    QFETCH(bool, designFont);
    frmArea window(frmArea::Services{});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QFont windowFont = resultLabel(window, u"lblAnswer"_s)->font();
    for (int slot = 0; slot < boxes.size(); ++slot)
        window.findChild<QLineEdit*>(u"txtInput_%1"_s.arg(slot))->setText(boxes[slot]);
    QTest::mouseClick(window.findChild<QPushButton*>(u"cmdCalc_%1"_s.arg(shape)), Qt::LeftButton);

    ResultLabel* label = resultLabel(window, u"lblAnswer"_s);
    QCOMPARE(label->text(), answer);
    QCOMPARE(label->wholeText(), answer);
    QCOMPARE(inkAtEdges(label), QString());
    QCOMPARE(label->font() == windowFont, designFont);
    QVERIFY(label->font().pointSizeF() >= kSmallestReadablePoints);
}

void ResultLabelsTest::mainLineHoldsALongPaste()
{
    PastedCalculator calculator;
    QCOMPARE(kSixtyFourDigits.size(), 64);
    for (const QString& name : {u"lblCalc"_s, u"lblCalc2"_s}) {
        ResultLabel* line = resultLabel(calculator.form, name);
        QCOMPARE(line->text(), kSixtyFourDigits);
        QCOMPARE(inkAtEdges(line), QString());
    }
}

// Two 64-digit numbers and the sign between them cannot fit at a readable size: the
// formula line loses its middle behind an ellipsis and keeps the whole in its
// tooltip, which shows in lines inside the screen.
void ResultLabelsTest::longFormulaIsCutInItsMiddle()
{
    PastedCalculator calculator;
    FormMain& form = calculator.form;
    QTest::mouseClick(form.findChild<QPushButton*>(u"cmdCalc_15"_s), Qt::LeftButton);
    paste(form, u"9"_s.repeated(64));
    const QString formula = kSixtyFourDigits + u"+"_s + u"9"_s.repeated(64);

    ResultLabel* line = resultLabel(form, u"lblCalc2"_s);
    QCOMPARE(line->wholeText(), formula);
    QVERIFY2(keptEnds(line->text(), formula), qPrintable(line->text()));
    QVERIFY(line->text().size() > 20);
    QCOMPARE(line->toolTip(), formula);
    QCOMPARE(accessibleText(line), formula);
    QCOMPARE(inkAtEdges(line), QString());
    QVERIFY(line->font().pointSizeF() >= kSmallestReadablePoints);

    QLabel* tip = shownToolTip(line);
    QVERIFY(tip);
    QCOMPARE(tip->text().remove(u'\n'), formula);
    QVERIFY(tip->text().count(u'\n') > 0);
    const QRect screen = line->screen()->geometry();
    QVERIFY2(screen.contains(tip->frameGeometry()),
             qPrintable(u"tip %1 wide on a screen %2 wide"_s.arg(tip->frameGeometry().width()).arg(screen.width())));
    QToolTip::hideText();

    QTest::mouseClick(form.findChild<QPushButton*>(u"cmdCalc_14"_s), Qt::LeftButton);  // C
    QCOMPARE(line->text(), u"0"_s);
    QCOMPARE(line->toolTip(), QString());
}

// A small negative number cut on the main line still shows its sign and its point;
// what the calculator does with the line takes the number, not what the label shows.
void ResultLabelsTest::cutMainLineCopiesWhole()
{
    FormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString pasted = u"-0."_s + QString(59, u'0') + u"25"_s;
    paste(form, pasted);
    for (int i = 0; i < 40; ++i)
        form.findChild<QPushButton*>(u"cmdCalc_0"_s)->click();  // 7
    const QString number = pasted + u"7"_s.repeated(40);

    ResultLabel* line = resultLabel(form, u"lblCalc"_s);
    QCOMPARE(line->wholeText(), number);
    QVERIFY2(keptEnds(line->text(), number), qPrintable(line->text()));
    QVERIFY2(line->text().startsWith(u"-0.0"_s), qPrintable(line->text()));
    QCOMPARE(line->toolTip(), number);
    QTest::keyClick(form.focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), number);
    QTest::mouseClick(form.findChild<QPushButton*>(u"cmdMemoryX"_s), Qt::LeftButton);
    ResultLabel* memory = resultLabel(form, u"lblMemoryX"_s);
    QCOMPARE(memory->wholeText(), number);
    QVERIFY2(keptEnds(memory->text(), number), qPrintable(memory->text()));
    QCOMPARE(form.engine().memory(Memory::X), number.toStdString());
}

void ResultLabelsTest::screenReadersReadEveryResult()
{
    FormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (int index : {8, 9, 15, 10})  // 1 2 + 3
        QTest::mouseClick(form.findChild<QPushButton*>(u"cmdCalc_%1"_s.arg(index)), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QPushButton*>(u"cmdMemoryX"_s), Qt::LeftButton);

    frmArea area(frmArea::Services{});
    area.findChild<QLineEdit*>(u"txtInput_5"_s)->setText(u"2"_s);
    area.findChild<QPushButton*>(u"cmdCalc_3"_s)->click();

    FormSub sub;
    sub.findChild<QLineEdit*>(u"TxtSubInput"_s)->setText(u"6"_s);
    sub.findChild<QPushButton*>(u"cmdSubTo2"_s)->click();

    Ranking table;
    MemoryStore store;
    store.entries = {{"RankScore1", "31"}, {"RankName1", "ぽてこ"}};
    ScriptedRandom random;
    SetClock clock;
    frmGame game({table, store, random, clock});

    struct Expected {
        const QWidget& window;
        const char* label;
        const char* name;
        QString text;
    };
    const Expected expected[] = {
        {form, "lblCalc", "答え", u"3"_s},
        {form, "lblCalc2", "計算式", u"12+3"_s},
        {form, "lblMemoryX", "変数 Ｘ", u"3"_s},
        {form, "lblMemoryY", "変数 Ｙ", u"0"_s},
        {form, "lblMemoryZ", "変数 Ｚ", u"0"_s},
        {area, "lblAnswer", "答え", u"12.56"_s},
        {sub, "lblSubAnswer", "答え", u"110"_s},
        {game, "lblHint", "押す数字", u"×"_s},
        {game, "lblTime", "残りタイム", u"0"_s},
        {game, "lblScore", "得点", u"0"_s},
        {game, "lblRankScore_0", "１位の得点", u"31"_s},
        {game, "lblRankName_0", "１位の名前", u"ぽてこ"_s},
        {game, "lblRankScore_2", "３位の得点", u"0"_s},
    };
    for (const Expected& e : expected) {
        ResultLabel* label = resultLabel(e.window, QString::fromLatin1(e.label));
        QCOMPARE(accessibleName(label), QString::fromUtf8(e.name));
        QCOMPARE(accessibleText(label), e.text);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Value), e.text);
    }
}

QTEST_MAIN(ResultLabelsTest)
#include "result_labels_test.moc"
