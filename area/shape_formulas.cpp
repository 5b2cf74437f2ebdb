#include "area/shape_formulas.h"

#include "engine/numeric_text.h"

#include <cmath>
#include <cstddef>
#include <string_view>

namespace poteden {

namespace {

enum Slot { Height, Base, Top, Length, Width, Radius };

struct SlotSpec {
    const char* caption;
    const char* missing;   // the message when the measure is not given
    const char* tooLarge;  // the message when its value lies beyond a double
};

constexpr SlotSpec kSlots[kSlotCount] = {
    {"高さ", "正しい高さを入れてください。", "高さの値が大きすぎて計算できません。"},
    {"底辺", "正しい底辺を入れてください。", "底辺の値が大きすぎて計算できません。"},
    {"上辺", "正しい上辺を入れてください。", "上辺の値が大きすぎて計算できません。"},
    {"縦", "正しい縦を入れてください。", "縦の値が大きすぎて計算できません。"},
    {"横", "正しい横を入れてください。", "横の値が大きすぎて計算できません。"},
    {"半径", "正しい半径を入れてください。", "半径の値が大きすぎて計算できません。"},
};

constexpr char kErrorTitle[] = "入力エラー";
constexpr char kResultTooLarge[] = "答えが大きすぎて計算できません。";
constexpr char kPlaceholder[] = "0";
constexpr double kCircle = 3.14;

using Measures = std::array<double, kSlotCount>;

struct ShapeSpec {
    const char* kind;
    const char* result;
    std::array<Slot, 3> needed;  // in the order they are checked
    std::size_t neededCount;
    double (*formula)(const Measures& m);
};

// Each expression is written in the order it is evaluated: left to right.
constexpr ShapeSpec kShapes[kShapeCount] = {
    {"三角形", "三角形の面積", {Height, Base}, 2, [](const Measures& m) { return m[Height] * m[Base] / 2; }},
    {"四角形", "四角形の面積", {Length, Width}, 2, [](const Measures& m) { return m[Length] * m[Width]; }},
    {"台形", "台形の面積", {Height, Base, Top}, 3,
     [](const Measures& m) { return m[Height] * (m[Base] + m[Top]) / 2; }},
    {"円", "円の面積", {Radius}, 1, [](const Measures& m) { return m[Radius] * m[Radius] * kCircle; }},
    {"球", "球の体積", {Radius}, 1,
     [](const Measures& m) { return m[Radius] * m[Radius] * m[Radius] * kCircle * 4 / 3; }},
    {"三角柱", "三角柱の体積", {Height, Length, Base}, 3,
     [](const Measures& m) { return m[Base] * m[Length] / 2 * m[Height]; }},
    {"四角柱", "四角柱の体積", {Height, Length, Width}, 3,
     [](const Measures& m) { return m[Height] * m[Length] * m[Width]; }},
    {"円柱", "円柱の体積", {Radius, Height}, 2,
     [](const Measures& m) { return m[Radius] * m[Radius] * kCircle * m[Height]; }},
    {"三角錐", "三角錐の体積", {Height, Base, Length}, 3,
     [](const Measures& m) { return m[Base] * m[Length] / 2 * m[Height] / 3; }},
    {"四角錐", "四角錐の体積", {Height, Length, Width}, 3,
     [](const Measures& m) { return m[Height] * m[Length] * m[Width] / 3; }},
    {"円錐", "円錐の体積", {Height, Radius}, 2,
     [](const Measures& m) { return m[Radius] * m[Radius] * kCircle * m[Height] / 3; }},
};

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

ShapeOutcome failed(ShapeOutcome out, int slot, const char* message)
{
    out.Succeeded = false;
    out.ErrorMessage = message;
    out.ErrorTitle = kErrorTitle;
    out.FocusInput = slot;
    return out;
}

}  // namespace

ShapeOutcome EvaluateShape(int shapeKey, const SlotTexts& texts)
{
    const ShapeSpec& shape = kShapes[shapeKey];
    ShapeOutcome out;
    out.Inputs = texts;
    for (std::string& text : out.Inputs) {
        if (isBlank(text))
            text = kPlaceholder;
    }
    out.DiagramIndex = shapeKey + 1;
    out.KindCaption = shape.kind;
    out.ResultCaption = shape.result;

    for (std::size_t i = 0; i < shape.neededCount; ++i) {
        const Slot slot = shape.needed[i];
        if (out.Inputs[slot] == kPlaceholder)
            return failed(std::move(out), slot, kSlots[slot].missing);
    }

    // A value beyond a double would come out as "inf" or as a failure of the
    // conversion; both belong to the user's input, so they are reported as such.
    Measures measures{};
    for (std::size_t i = 0; i < shape.neededCount; ++i) {
        const Slot slot = shape.needed[i];
        measures[slot] = LeadingNumber(out.Inputs[slot]);
        if (!std::isfinite(measures[slot]))
            return failed(std::move(out), slot, kSlots[slot].tooLarge);
    }
    const double result = shape.formula(measures);
    if (!std::isfinite(result))
        return failed(std::move(out), shape.needed[0], kResultTooLarge);

    out.AnswerCaption = NumberToText(result);
    out.Succeeded = true;
    for (std::string& text : out.Inputs) {
        if (text == kPlaceholder)
            text.clear();
    }
    return out;
}

const char* SlotCaption(int slot) { return kSlots[slot].caption; }

const char* ShapeCaption(int shapeKey) { return kShapes[shapeKey].kind; }

}  // namespace poteden
