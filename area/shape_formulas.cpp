/*
 * Turns the six measurement texts into an area or volume for one shape, using two tables.
 * kMeasures gives each measure its caption and its two error messages, and kShapes gives each
 * shape its captions, the measures it needs and its formula. EvaluateShape first replaces blank
 * boxes with "0", then checks the needed measures by text, then reads their values, then runs the
 * formula. The first failure is returned at once through failed.
 */
#include "area/shape_formulas.h"

#include "engine/numeric_text.h"
#include "engine/table_order.h"
#include "engine/text_marks.h"

#include <cmath>
#include <cstddef>
#include <string_view>

namespace poteden {

namespace {

using enum Measure;

struct MeasureSpec {
    Measure measure;
    const char* caption;
    // Both message texts are only marked here. The outcome carries the marked text, and nothing in
    // this file translates it.
    const char* missing;   // the message when the measure is not given
    const char* tooLarge;  // the message when its value lies beyond a double
};

constexpr MeasureSpec kMeasures[kMeasureCount] = {
    {Height, POTEDEN_TR_NOOP("ShapeFormulas", "高さ"), POTEDEN_TR_NOOP("ShapeFormulas", "正しい高さを入れてください。"), POTEDEN_TR_NOOP("ShapeFormulas", "高さの値が大きすぎて計算できません。")},
    {Base, POTEDEN_TR_NOOP("ShapeFormulas", "底辺"), POTEDEN_TR_NOOP("ShapeFormulas", "正しい底辺を入れてください。"), POTEDEN_TR_NOOP("ShapeFormulas", "底辺の値が大きすぎて計算できません。")},
    {Top, POTEDEN_TR_NOOP("ShapeFormulas", "上辺"), POTEDEN_TR_NOOP("ShapeFormulas", "正しい上辺を入れてください。"), POTEDEN_TR_NOOP("ShapeFormulas", "上辺の値が大きすぎて計算できません。")},
    {Length, POTEDEN_TR_NOOP("ShapeFormulas", "縦"), POTEDEN_TR_NOOP("ShapeFormulas", "正しい縦を入れてください。"), POTEDEN_TR_NOOP("ShapeFormulas", "縦の値が大きすぎて計算できません。")},
    {Width, POTEDEN_TR_NOOP("ShapeFormulas", "横"), POTEDEN_TR_NOOP("ShapeFormulas", "正しい横を入れてください。"), POTEDEN_TR_NOOP("ShapeFormulas", "横の値が大きすぎて計算できません。")},
    {Radius, POTEDEN_TR_NOOP("ShapeFormulas", "半径"), POTEDEN_TR_NOOP("ShapeFormulas", "正しい半径を入れてください。"), POTEDEN_TR_NOOP("ShapeFormulas", "半径の値が大きすぎて計算できません。")},
};
// Guarantees that measureRow can index the table directly by the measure.
static_assert(inNameOrder(kMeasures, &MeasureSpec::measure), "each row sits at its measure's index");

constexpr char kErrorTitle[] = POTEDEN_TR_NOOP("ShapeFormulas", "入力エラー");
constexpr char kResultTooLarge[] = POTEDEN_TR_NOOP("ShapeFormulas", "答えが大きすぎて計算できません。");
// The marker of a missing measure. The comparison is on text, so "0.0" typed in a needed box
// passes the check and is evaluated as 0.
constexpr char kPlaceholder[] = "0";
constexpr double kCircle = 3.14;

using Measures = PerMeasure<double>;

struct ShapeSpec {
    Shape shape;
    const char* kind;
    const char* result;
    std::array<Measure, 3> needed;  // in the order they are checked
    // needed always has three slots. A shape needing fewer leaves the rest value-initialised to
    // Height, and every loop stops at neededCount, so that padding is never read.
    std::size_t neededCount;
    double (*formula)(const Measures& m);
};

// Each expression is written in the order it is evaluated: left to right.
constexpr ShapeSpec kShapes[kShapeCount] = {
    {Shape::Triangle, POTEDEN_TR_NOOP("ShapeFormulas", "三角形"), POTEDEN_TR_NOOP("ShapeFormulas", "三角形の面積"), {Height, Base}, 2,
     [](const Measures& m) { return m[Height] * m[Base] / 2; }},
    {Shape::Rectangle, POTEDEN_TR_NOOP("ShapeFormulas", "四角形"), POTEDEN_TR_NOOP("ShapeFormulas", "四角形の面積"), {Length, Width}, 2,
     [](const Measures& m) { return m[Length] * m[Width]; }},
    {Shape::Trapezoid, POTEDEN_TR_NOOP("ShapeFormulas", "台形"), POTEDEN_TR_NOOP("ShapeFormulas", "台形の面積"), {Height, Base, Top}, 3,
     [](const Measures& m) { return m[Height] * (m[Base] + m[Top]) / 2; }},
    {Shape::Circle, POTEDEN_TR_NOOP("ShapeFormulas", "円"), POTEDEN_TR_NOOP("ShapeFormulas", "円の面積"), {Radius}, 1, [](const Measures& m) { return m[Radius] * m[Radius] * kCircle; }},
    {Shape::Sphere, POTEDEN_TR_NOOP("ShapeFormulas", "球"), POTEDEN_TR_NOOP("ShapeFormulas", "球の体積"), {Radius}, 1,
     [](const Measures& m) { return m[Radius] * m[Radius] * m[Radius] * kCircle * 4 / 3; }},
    {Shape::TriangularPrism, POTEDEN_TR_NOOP("ShapeFormulas", "三角柱"), POTEDEN_TR_NOOP("ShapeFormulas", "三角柱の体積"), {Height, Length, Base}, 3,
     [](const Measures& m) { return m[Base] * m[Length] / 2 * m[Height]; }},
    {Shape::RectangularPrism, POTEDEN_TR_NOOP("ShapeFormulas", "四角柱"), POTEDEN_TR_NOOP("ShapeFormulas", "四角柱の体積"), {Height, Length, Width}, 3,
     [](const Measures& m) { return m[Height] * m[Length] * m[Width]; }},
    {Shape::Cylinder, POTEDEN_TR_NOOP("ShapeFormulas", "円柱"), POTEDEN_TR_NOOP("ShapeFormulas", "円柱の体積"), {Radius, Height}, 2,
     [](const Measures& m) { return m[Radius] * m[Radius] * kCircle * m[Height]; }},
    {Shape::TriangularPyramid, POTEDEN_TR_NOOP("ShapeFormulas", "三角錐"), POTEDEN_TR_NOOP("ShapeFormulas", "三角錐の体積"), {Height, Base, Length}, 3,
     [](const Measures& m) { return m[Base] * m[Length] / 2 * m[Height] / 3; }},
    {Shape::RectangularPyramid, POTEDEN_TR_NOOP("ShapeFormulas", "四角錐"), POTEDEN_TR_NOOP("ShapeFormulas", "四角錐の体積"), {Height, Length, Width}, 3,
     [](const Measures& m) { return m[Height] * m[Length] * m[Width] / 3; }},
    {Shape::Cone, POTEDEN_TR_NOOP("ShapeFormulas", "円錐"), POTEDEN_TR_NOOP("ShapeFormulas", "円錐の体積"), {Height, Radius}, 2,
     [](const Measures& m) { return m[Radius] * m[Radius] * kCircle * m[Height] / 3; }},
};
static_assert(inNameOrder(kShapes, &ShapeSpec::shape), "each row sits at its shape's index");

const MeasureSpec& measureRow(Measure measure) { return kMeasures[indexOf(measure)]; }

// Only U+0020 counts as blank; a tab or a full-width space does not. An empty text has no
// non-space character, so it is blank too.
bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Takes the outcome by value, so the caller's Inputs, with their placeholders, go back unchanged
// to the window. The title is the same for every failure.
ShapeOutcome failed(ShapeOutcome out, Measure box, const char* message)
{
    out.Succeeded = false;
    out.ErrorMessage = message;
    out.ErrorTitle = kErrorTitle;
    out.FocusInput = box;
    return out;
}

}  // namespace

ShapeOutcome EvaluateShape(Shape which, const MeasureTexts& texts)
{
    const ShapeSpec& shape = kShapes[indexOf(which)];
    ShapeOutcome out;
    out.Inputs = texts;
    // All six boxes are filled in, not only the needed ones, so after a failure every blank box
    // shows "0".
    for (std::string& text : out.Inputs) {
        if (isBlank(text))
            text = kPlaceholder;
    }
    out.KindCaption = shape.kind;
    out.ResultCaption = shape.result;

    // Needed measures are checked in the table's order. A trapezoid with 高さ given but 底辺 and 上辺
    // blank reports 底辺 and puts the focus there.
    for (std::size_t i = 0; i < shape.neededCount; ++i) {
        const Measure measure = shape.needed[i];
        if (out.Inputs[measure] == kPlaceholder)
            return failed(std::move(out), measure, measureRow(measure).missing);
    }

    // A value beyond a double would come out as "inf" or as a failure of the
    // conversion; both belong to the user's input, so they are reported as such.
    Measures measures{};
    // Reading starts only after every needed box has passed the text check, so a missing measure
    // is always reported ahead of a value that is too large.
    for (std::size_t i = 0; i < shape.neededCount; ++i) {
        const Measure measure = shape.needed[i];
        measures[measure] = LeadingNumber(out.Inputs[measure]);
        if (!std::isfinite(measures[measure]))
            return failed(std::move(out), measure, measureRow(measure).tooLarge);
    }
    // A radius of 1e200 for a sphere is finite when read, but r × r is already infinite. This
    // check catches that and reports the result, not the radius, as too large.
    const double result = shape.formula(measures);
    if (!std::isfinite(result))
        return failed(std::move(out), shape.needed[0], kResultTooLarge);

    out.AnswerCaption = NumberToText(result);
    out.Succeeded = true;
    // Runs over all six boxes. A "0" typed by the user into a box the shape does not use is
    // cleared as well.
    for (std::string& text : out.Inputs) {
        if (text == kPlaceholder)
            text.clear();
    }
    return out;
}

// Both captions return the table's marked text itself; no translation takes place here.
const char* MeasureCaption(Measure measure) { return measureRow(measure).caption; }

const char* ShapeCaption(Shape shape) { return kShapes[indexOf(shape)].kind; }

}  // namespace poteden
