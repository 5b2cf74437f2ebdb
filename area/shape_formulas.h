// The calculation behind the eleven shape keys of the area window: from the six
// measurement texts it decides whether the measures the chosen shape needs are
// present, then gives the area or volume as display text, or names the first
// missing measure. It works on texts alone and keeps nothing between calls.
//
//   MeasureTexts texts;
//   texts[Measure::Radius] = "2";
//   ShapeOutcome out = EvaluateShape(Shape::Circle, texts);
//   out.Succeeded == true; out.AnswerCaption == "12.56"; out.Inputs[Measure::Radius] == "2"
//
// What it promises:
//   - A box that is empty or holds only blanks (U+0020) counts as "0", the
//     placeholder of a missing measure; the test compares the text, not its value,
//     so "0.0" and "00" are given measures of value 0. No other text is trimmed.
//   - Each shape checks its needed measures in its own order and names the first
//     missing one; after a failure `Inputs` keep every placeholder, so the window
//     shows "0" in each blank box. After a success every box holding exactly "0"
//     is emptied, a typed "0" in an unused box included.
//   - Numbers are read with LeadingNumber ("1.2.3" is 1.2) and the result written
//     with NumberToText; each expression runs strictly left to right in double,
//     with 3.14 for the circle.
//   - A measure whose value lies beyond a double ("1e400", a long row of digits)
//     fails like a missing one, with its own message and the focus on its box;
//     a result beyond a double fails with the focus on the first needed box. No
//     outcome ever carries "inf" or "nan".
#pragma once

#include <array>
#include <string>

namespace poteden {

// The shapes, in the order of the window's shape keys.
enum class Shape {
    Triangle, Rectangle, Trapezoid, Circle, Sphere,
    TriangularPrism, RectangularPrism, Cylinder, TriangularPyramid, RectangularPyramid, Cone,
};
inline constexpr int kShapeCount = 11;

constexpr int indexOf(Shape shape) { return static_cast<int>(shape); }
constexpr Shape shapeAt(int index) { return static_cast<Shape>(index); }

// The measures, in the order of the window's measurement boxes: 高さ, 底辺, 上辺, 縦, 横, 半径.
enum class Measure { Height, Base, Top, Length, Width, Radius };
inline constexpr int kMeasureCount = 6;

constexpr int indexOf(Measure measure) { return static_cast<int>(measure); }
constexpr Measure measureAt(int index) { return static_cast<Measure>(index); }

// One value for each measure, looked up by the measure; a loop visits them in measure order.
template <class T>
struct PerMeasure {
    std::array<T, kMeasureCount> values{};

    constexpr T& operator[](Measure measure) { return values[indexOf(measure)]; }
    constexpr const T& operator[](Measure measure) const { return values[indexOf(measure)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const PerMeasure&) const = default;
};

// The six measurement texts as the boxes hold them.
using MeasureTexts = PerMeasure<std::string>;

struct ShapeOutcome {
    MeasureTexts Inputs;        // what the six boxes show afterwards
    std::string KindCaption;    // the shape's name
    std::string ResultCaption;  // what is computed
    bool Succeeded = false;
    std::string AnswerCaption;  // only when Succeeded
    std::string ErrorMessage;   // only when not Succeeded
    std::string ErrorTitle;     // only when not Succeeded: "入力エラー"
    Measure FocusInput = {};    // only when not Succeeded: the box that takes the focus
};

// The context the texts of shapes and measures are marked in (engine/text_marks.h).
inline constexpr char kShapeTexts[] = "ShapeFormulas";

ShapeOutcome EvaluateShape(Shape shape, const MeasureTexts& texts);

// The caption of a measurement box ("高さ" … "半径").
const char* MeasureCaption(Measure measure);

// The caption of a shape key ("三角形" … "円錐").
const char* ShapeCaption(Shape shape);

}  // namespace poteden
