/*
 * Holds one row per key, in the order of the CalcKey enumeration, giving its caption, its class
 * and the mark the formula line uses, and looks rows up by key, by index or by caption.
 */
#include "engine/keys.h"

#include "engine/table_order.h"
#include "engine/text_marks.h"

#include <array>

namespace poteden {

namespace {

using enum KeyClass;
using K = CalcKey;

// Three rows have marks that differ from their captions: 1/X writes "*1/" in the formula, and the
// two divisor keys, whose captions are marked for translation, write LCM and GCD.
constexpr std::array<KeyInfo, kKeyCount> kKeys{{
    {K::Seven, "7", Entry, "7"},
    {K::Eight, "8", Entry, "8"},
    {K::Nine, "9", Entry, "9"},
    {K::Divide, "/", Arithmetic, "/"},
    {K::Four, "4", Entry, "4"},
    {K::Five, "5", Entry, "5"},
    {K::Six, "6", Entry, "6"},
    {K::Multiply, "×", Arithmetic, "×"},
    {K::One, "1", Entry, "1"},
    {K::Two, "2", Entry, "2"},
    {K::Three, "3", Entry, "3"},
    {K::Subtract, "-", Arithmetic, "-"},
    {K::Zero, "0", Entry, "0"},
    {K::Point, ".", Entry, "."},
    {K::Clear, "C", Clear, "C"},
    {K::Add, "+", Arithmetic, "+"},
    {K::SquareRoot, "√", Function, "√"},
    {K::Reciprocal, "1/X", Reciprocal, "*1/"},
    {K::Factorial, "!", Factorial, "!"},
    {K::E, "e", Constant, "e"},
    {K::MemoryX, "X", Memory, "X"},
    {K::MemoryY, "Y", Memory, "Y"},
    {K::MemoryZ, "Z", Memory, "Z"},
    {K::Pi, "PI", Constant, "PI"},
    {K::IntegerDivide, "\\", Function, "\\"},
    {K::Mod, "Mod", Function, "Mod"},
    {K::Power, "^", Function, "^"},
    {K::Sin, "Sin", Function, "Sin"},
    {K::Cos, "Cos", Function, "Cos"},
    {K::Tan, "Tan", Function, "Tan"},
    {K::ASin, "ASin", Function, "ASin"},
    {K::ACos, "ACos", Function, "ACos"},
    {K::ATan, "ATan", Function, "ATan"},
    {K::Sinh, "Sinh", Function, "Sinh"},
    {K::Cosh, "Cosh", Function, "Cosh"},
    {K::Tanh, "Tanh", Function, "Tanh"},
    {K::Exp, "Exp", Function, "Exp"},
    {K::Log, "log", Function, "log"},
    {K::Ln, "ln", Function, "ln"},
    {K::Lcm, POTEDEN_TR_NOOP("CalcEngine", "最小公倍数"), Multiple, "LCM"},
    {K::Gcd, POTEDEN_TR_NOOP("CalcEngine", "最大公約数"), Multiple, "GCD"},
    {K::Equals, "=", Equals, "="},
}};

// Checked at compile time, so indexing the table by a key's number always yields that key's row.
static_assert(inNameOrder(kKeys, &KeyInfo::key), "each row sits at its key's index");

}  // namespace

const KeyInfo& keyInfo(CalcKey key) { return kKeys[indexOf(key)]; }
const KeyInfo& keyInfo(KeyIndex key) { return kKeys[key]; }

// A linear search that returns the first row whose caption matches exactly; the divisor keys match
// only their untranslated captions, so "GCD", which is a mark, finds no key.
std::optional<CalcKey> keyWithCaption(std::string_view caption)
{
    for (const KeyInfo& info : kKeys)
        if (info.caption == caption)
            return info.key;
    return std::nullopt;
}

}  // namespace poteden
