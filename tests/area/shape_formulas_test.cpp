// EvaluateShape as tables: six box texts and a shape key in, what the window shows out.
#include "area/shape_formulas.h"

#include <QTest>
#include <optional>

using namespace poteden;

// Registers Shape with Qt's meta-type system so that addColumn<Shape> and QFETCH(Shape, ...) can
// carry the shape key through the data tables.
Q_DECLARE_METATYPE(poteden::Shape)

namespace {

using enum Shape;
using enum Measure;

// Turns the std::string texts of a ShapeOutcome into QString, so they compare against the QString
// columns and show as text when a QCOMPARE fails.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Box texts written as "高さ|底辺|上辺|縦|横|半径".
MeasureTexts boxTexts(const QString& joined)
{
    // QStringList::value gives an empty string past the end, so a table string with fewer fields
    // leaves the remaining boxes empty. For example, "3|5||||" gives 高さ "3", 底辺 "5" and four empty
    // boxes.
    const QStringList parts = joined.split(u'|');
    MeasureTexts texts;
    for (int i = 0; i < kMeasureCount; ++i)
        texts[measureAt(i)] = parts.value(i).toStdString();
    return texts;
}

// The reverse of boxTexts. The expected strings in the tables assume Inputs iterates in the same
// box order that measureAt gives.
QString joined(const MeasureTexts& texts)
{
    QStringList parts;
    for (const std::string& t : texts)
        parts << q(t);
    return parts.join(u'|');
}

}  // namespace

class ShapeFormulasTest : public QObject {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void failures_data();
    void failures();
    void captionsOfEveryKey();
    void repeatedFailureStaysTheSame();
};

void ShapeFormulasTest::results_data()
{
    // Columns: the key, the box texts before the press, the expected AnswerCaption, and the
    // expected Inputs after it.
    QTest::addColumn<Shape>("key");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("boxesAfter");

    auto row = [](const char* name, Shape key, const char* boxes, const char* answer, const char* after) {
        QTest::newRow(name) << key << QString::fromUtf8(boxes) << QString::fromUtf8(answer) << QString::fromUtf8(after);
    };
    // 3 × 5 ÷ 2 = 7.5.
    row("triangle, other boxes emptied", Triangle, "3|5||||", "7.5", "3|5||||");
    row("rectangle", Rectangle, "|||3|4|", "12", "|||3|4|");
    // (3 + 5) × 4 ÷ 2 = 16: the sum of 底辺 and 上辺 is taken before the multiplication.
    row("trapezoid, bracket first", Trapezoid, "4|3|5|||", "16", "4|3|5|||");
    // π is taken as 3.14, so 3.14 × 2 × 2 = 12.56.
    row("circle with 3.14", Circle, "|||||2", "12.56", "|||||2");
    row("sphere", Sphere, "|||||3", "113.04", "|||||3");
    // 4 ÷ 3 × 3.14 = 4.18666…, shown to fifteen significant digits.
    row("sphere, fifteen digits", Sphere, "|||||1", "4.18666666666667", "|||||1");
    row("triangular prism", TriangularPrism, "6|5||4||", "60", "6|5||4||");
    // The prism volume of 6 × 5 ÷ 2 × 4 = 60, divided by 3.
    row("triangular pyramid", TriangularPyramid, "6|5||4||", "20", "6|5||4||");
    row("rectangular box", RectangularPrism, "2|||3|4|", "24", "2|||3|4|");
    row("rectangular pyramid", RectangularPyramid, "2|||3|4|", "8", "2|||3|4|");
    row("cylinder", Cylinder, "5|||||2", "62.8", "5|||||2");
    // 3.14 × 2 × 2 × 5 ÷ 3 = 20.9333…
    row("cone", Cone, "5|||||2", "20.9333333333333", "5|||||2");
    row("typed 0 in an unused box is emptied", Circle, "0|0|0|0|0|2", "12.56", "|||||2");
    row("0.0 is a measure of value 0", Circle, "|||||0.0", "0", "|||||0.0");
    row("00 and a lone point are measures", Rectangle, "|||00|.|", "0", "|||00|.|");
    // Only "1.2" is read, so 3.14 × 1.44 = 4.5216.
    row("several points read to the second", Circle, "|||||1.2.3", "4.5216", "|||||1.2.3");
    row("blanks around a number stay", Circle, "|||||  2 ", "12.56", "|||||  2 ");
    row("blank-only unused box is emptied", Circle, "   |||||2", "12.56", "|||||2");
    // The sign vanishes in the square: (−2)² × 3.14 = 12.56.
    row("pasted sign is read", Circle, "|||||-2", "12.56", "|||||-2");
    // 1e200 × 1e100 stays finite, and the caption writes the exponent as "E+300".
    row("large but finite", Rectangle, "|||1e200|1e100|", "1E+300", "|||1e200|1e100|");
}

void ShapeFormulasTest::results()
{
    QFETCH(Shape, key);
    QFETCH(QString, boxes);
    QFETCH(QString, answer);
    QFETCH(QString, boxesAfter);

    const ShapeOutcome out = EvaluateShape(key, boxTexts(boxes));
    QVERIFY(out.Succeeded);
    QCOMPARE(q(out.AnswerCaption), answer);
    QCOMPARE(joined(out.Inputs), boxesAfter);
}

void ShapeFormulasTest::failures_data()
{
    QTest::addColumn<Shape>("key");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("message");
    // The focus column holds the box index from indexOf, or −1 for a row that is expected to
    // succeed.
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("boxesAfter");

    // No focus: the press succeeds.
    auto row = [](const char* name, Shape key, const char* boxes, const char* message, std::optional<Measure> focus,
                  const char* after) {
        QTest::newRow(name) << key << QString::fromUtf8(boxes) << QString::fromUtf8(message)
                            << (focus ? indexOf(*focus) : -1) << QString::fromUtf8(after);
    };
    // After a failed press, every box the shape does not use and every box it finds missing shows
    // "0".
    const char* allZero = "0|0|0|0|0|0";
    // Each shape's own order of checks, all boxes empty.
    row("triangle checks 高さ", Triangle, "|||||", "正しい高さを入れてください。", Height, allZero);
    row("rectangle checks 縦", Rectangle, "|||||", "正しい縦を入れてください。", Length, allZero);
    // Height 4 and base 3 pass their checks, so the first box to fail is 上辺.
    row("trapezoid checks 上辺 last", Trapezoid, "4|3||||", "正しい上辺を入れてください。", Top, "4|3|0|0|0|0");
    row("circle checks 半径", Circle, "|||||", "正しい半径を入れてください。", Radius, allZero);
    row("cylinder checks 半径 first", Cylinder, "|||||", "正しい半径を入れてください。", Radius, allZero);
    row("cone checks 高さ first", Cone, "|||||", "正しい高さを入れてください。", Height, allZero);
    row("prism checks 縦 before 底辺", TriangularPrism, "6|||||", "正しい縦を入れてください。", Length, "6|0|0|0|0|0");
    // Same boxes as the prism row above, but this shape checks the measures in a different order,
    // so another box gets the focus.
    row("triangular pyramid checks 底辺 before 縦", TriangularPyramid, "6|||||", "正しい底辺を入れてください。", Base,
        "6|0|0|0|0|0");
    row("box checks 横 last", RectangularPrism, "2|||3||", "正しい横を入れてください。", Width, "2|0|0|3|0|0");
    row("typed 0 is missing", Circle, "|||||0", "正しい半径を入れてください。", Radius, allZero);
    row("blank-only box is missing", Circle, "|||||   ", "正しい半径を入れてください。", Radius, allZero);
    // Only the empty boxes become "0"; " 3 " and "1.2.3" come back exactly as typed.
    row("texts stay as typed", Triangle, "| 3 |1.2.3|||", "正しい高さを入れてください。", Height, "0| 3 |1.2.3|0|0|0");
    // Beyond a double: reported like a missing measure, never as inf.
    row("1e400 in a needed box", Cylinder, "5|||||1e400", "半径の値が大きすぎて計算できません。", Radius,
        "5|0|0|0|0|1e400");
    // Four hundred nines exceed the range of a double. The box keeps all of its digits and gets
    // the focus with the "too large" message.
    row("long row of digits", Rectangle, QByteArray("|||").append(QByteArray(400, '9')).append("|2|").constData(),
        "縦の値が大きすぎて計算できません。", Length,
        QByteArray("0|0|0|").append(QByteArray(400, '9')).append("|2|0").constData());
    row("only the result overflows", RectangularPrism, "1e200|||1e200|2|", "答えが大きすぎて計算できません。", Height,
        "1e200|0|0|1e200|2|0");
    // 1e300 × 1e300 overflows to infinity, and multiplying that by 0 yields no finite number. The
    // row expects the same message as a result overflow.
    row("infinity times zero", RectangularPrism, "1e300|||1e300|0.0|", "答えが大きすぎて計算できません。", Height,
        "1e300|0|0|1e300|0.0|0");
    // Circle never reads 高さ, so 1e400 there has no effect and the press succeeds.
    row("unused overflowing box is ignored", Circle, "1e400|||||2", "", std::nullopt, "");
}

void ShapeFormulasTest::failures()
{
    QFETCH(Shape, key);
    QFETCH(QString, boxes);
    QFETCH(QString, message);
    QFETCH(int, focus);
    QFETCH(QString, boxesAfter);

    const ShapeOutcome out = EvaluateShape(key, boxTexts(boxes));
    // For rows expected to succeed, only the success flag is checked.
    if (focus < 0) {
        QVERIFY(out.Succeeded);
        return;
    }
    QVERIFY(!out.Succeeded);
    QCOMPARE(q(out.ErrorMessage), message);
    QCOMPARE(q(out.ErrorTitle), QString::fromUtf8("入力エラー"));
    QCOMPARE(indexOf(out.FocusInput), focus);
    QCOMPARE(joined(out.Inputs), boxesAfter);
    QCOMPARE(q(out.AnswerCaption), QString());
}

void ShapeFormulasTest::captionsOfEveryKey()
{
    // Rows follow the shapeAt index: the shape's own caption first, then the caption for its
    // result.
    const char* captions[kShapeCount][2] = {
        {"三角形", "三角形の面積"}, {"四角形", "四角形の面積"}, {"台形", "台形の面積"}, {"円", "円の面積"},
        {"球", "球の体積"},         {"三角柱", "三角柱の体積"}, {"四角柱", "四角柱の体積"}, {"円柱", "円柱の体積"},
        {"三角錐", "三角錐の体積"}, {"四角錐", "四角錐の体積"}, {"円錐", "円錐の体積"},
    };
    for (int key = 0; key < kShapeCount; ++key) {
        // Set whether the checks pass or not.
        for (const char* boxes : {"|||||", "1|1|1|1|1|1"}) {
            const ShapeOutcome out = EvaluateShape(shapeAt(key), boxTexts(QString::fromUtf8(boxes)));
            QCOMPARE(q(out.KindCaption), QString::fromUtf8(captions[key][0]));
            QCOMPARE(q(out.ResultCaption), QString::fromUtf8(captions[key][1]));
            QCOMPARE(QString::fromUtf8(ShapeCaption(shapeAt(key))), QString::fromUtf8(captions[key][0]));
        }
    }
}

// The placeholders written by a failure still count as missing at the next press.
void ShapeFormulasTest::repeatedFailureStaysTheSame()
{
    const ShapeOutcome first = EvaluateShape(TriangularPrism, boxTexts(QStringLiteral("6|||||")));
    // The first press fails on 縦 and leaves "6|0|0|0|0|0". Fed back in, the "0"s still count as
    // missing, so the focus and the boxes stay the same.
    const ShapeOutcome second = EvaluateShape(TriangularPrism, first.Inputs);
    QVERIFY(!second.Succeeded);
    QCOMPARE(second.FocusInput, first.FocusInput);
    QCOMPARE(joined(second.Inputs), joined(first.Inputs));
}

// No QApplication is created, since EvaluateShape is tested apart from any window.
QTEST_APPLESS_MAIN(ShapeFormulasTest)
#include "shape_formulas_test.moc"
