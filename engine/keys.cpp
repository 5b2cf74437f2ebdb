#include "engine/keys.h"

namespace poteden {

namespace {

using enum KeyClass;

constexpr KeyInfo kKeys[kKeyCount] = {
    {"7", Entry, "7"},          {"8", Entry, "8"},          {"9", Entry, "9"},
    {"/", Arithmetic, "/"},     {"4", Entry, "4"},          {"5", Entry, "5"},
    {"6", Entry, "6"},          {"×", Arithmetic, "×"},     {"1", Entry, "1"},
    {"2", Entry, "2"},          {"3", Entry, "3"},          {"-", Arithmetic, "-"},
    {"0", Entry, "0"},          {".", Entry, "."},          {"C", Clear, "C"},
    {"+", Arithmetic, "+"},     {"√", Function, "√"},       {"1/X", Reciprocal, "*1/"},
    {"!", Factorial, "!"},      {"e", Constant, "e"},       {"X", Memory, "X"},
    {"Y", Memory, "Y"},         {"Z", Memory, "Z"},         {"PI", Constant, "PI"},
    {"\\", Function, "\\"},     {"Mod", Function, "Mod"},   {"^", Function, "^"},
    {"Sin", Function, "Sin"},   {"Cos", Function, "Cos"},   {"Tan", Function, "Tan"},
    {"ASin", Function, "ASin"}, {"ACos", Function, "ACos"}, {"ATan", Function, "ATan"},
    {"Sinh", Function, "Sinh"}, {"Cosh", Function, "Cosh"}, {"Tanh", Function, "Tanh"},
    {"Exp", Function, "Exp"},   {"log", Function, "log"},   {"ln", Function, "ln"},
    {"最小公倍数", Multiple, "LCM"}, {"最大公約数", Multiple, "GCD"}, {"=", Equals, "="},
};

}  // namespace

const KeyInfo& keyInfo(KeyIndex key) { return kKeys[key]; }

}  // namespace poteden
