// The calculation behind the eleven shape keys of the area window: from the six
// measurement texts it decides whether the measures the chosen shape needs are
// present, then gives the area or volume as display text, or names the first
// missing measure. It works on texts alone and keeps nothing between calls.
//
//   ShapeOutcome out = EvaluateShape(3, {"", "", "", "", "", "2"});   // 円
//   out.Succeeded == true; out.AnswerCaption == "12.56"; out.Inputs == {"", "", "", "", "", "2"}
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

inline constexpr int kSlotCount = 6;
inline constexpr int kShapeCount = 11;

// The six measurement texts, slot 0 to 5: 高さ, 底辺, 上辺, 縦, 横, 半径.
using SlotTexts = std::array<std::string, kSlotCount>;

struct ShapeOutcome {
    SlotTexts Inputs;           // what the six boxes show afterwards
    int DiagramIndex = 0;       // shape key + 1: the diagram to show
    std::string KindCaption;    // the shape's name
    std::string ResultCaption;  // what is computed
    bool Succeeded = false;
    std::string AnswerCaption;  // only when Succeeded
    std::string ErrorMessage;   // only when not Succeeded
    std::string ErrorTitle;     // only when not Succeeded: "入力エラー"
    int FocusInput = 0;         // only when not Succeeded: the box that takes the focus
};

// `shapeKey` 0 to 10, the index of the pressed key.
ShapeOutcome EvaluateShape(int shapeKey, const SlotTexts& texts);

// The caption of a measurement box ("高さ" … "半径"), slot 0 to 5.
const char* SlotCaption(int slot);

// The caption of a shape key ("三角形" … "円錐"), key 0 to 10.
const char* ShapeCaption(int shapeKey);

}  // namespace poteden
