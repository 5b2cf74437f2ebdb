#include "main_window/form_main_layout.h"

#include "engine/table_order.h"

namespace poteden::layout {

namespace {

constexpr int kW = 675;
constexpr int kH = 255;
using K = CalcKey;

}  // namespace

constexpr std::array<CalcKeySpec, kKeyCount> kCalcKeys{{
    {K::Seven, {120, 2340, kW, kH}, nullptr, nullptr},
    {K::Eight, {840, 2340, kW, kH}, nullptr, nullptr},
    {K::Nine, {1560, 2340, kW, kH}, nullptr, nullptr},
    {K::Divide, {2280, 2340, kW, kH}, nullptr, "割る"},
    {K::Four, {120, 2640, kW, kH}, nullptr, nullptr},
    {K::Five, {840, 2640, kW, kH}, nullptr, nullptr},
    {K::Six, {1560, 2640, kW, kH}, nullptr, nullptr},
    {K::Multiply, {2280, 2640, kW, kH}, nullptr, "掛ける"},
    {K::One, {120, 2940, kW, kH}, nullptr, nullptr},
    {K::Two, {840, 2940, kW, kH}, nullptr, nullptr},
    {K::Three, {1560, 2940, kW, kH}, nullptr, nullptr},
    {K::Subtract, {2280, 2940, kW, kH}, nullptr, "引く"},
    {K::Zero, {120, 3240, kW, kH}, nullptr, nullptr},
    {K::Point, {840, 3240, kW, kH}, nullptr, "小数点"},
    {K::Clear, {1560, 3240, kW, kH}, nullptr, "クリア"},
    {K::Add, {2280, 3240, kW, kH}, nullptr, "足す"},
    {K::SquareRoot, {120, 3600, kW, kH}, "平方根", nullptr},
    {K::Reciprocal, {840, 3600, kW, kH}, "逆数", nullptr},
    {K::Factorial, {1560, 3600, kW, kH}, "階乗", nullptr},
    {K::E, {2280, 3600, kW, kH}, "ネイパー定数", nullptr},
    {K::MemoryX, {120, 3900, kW, kH}, "変数Ｘを呼び出し", nullptr},
    {K::MemoryY, {840, 3900, kW, kH}, "変数Ｙを呼び出し", nullptr},
    {K::MemoryZ, {1560, 3900, kW, kH}, "変数Ｚを呼び出し", nullptr},
    {K::Pi, {2280, 3900, kW, kH}, "円周率", nullptr},
    {K::IntegerDivide, {3840, 2340, kW, kH}, "整数部の商", nullptr},
    {K::Mod, {3840, 2640, kW, kH}, "整数部の商の余り", nullptr},
    {K::Power, {3840, 2940, kW, kH}, "べき乗", nullptr},
    {K::Sin, {4560, 2340, kW, kH}, "正弦(サイン)", nullptr},
    {K::Cos, {4560, 2640, kW, kH}, "余弦(コサイン)", nullptr},
    {K::Tan, {4560, 2940, kW, kH}, "正接(タンジェント)", nullptr},
    {K::ASin, {5280, 2340, kW, kH}, "逆正弦(ｱｰｸｻｲﾝ)", nullptr},
    {K::ACos, {5280, 2640, kW, kH}, "逆余弦(ｱｰｸｺｻｲﾝ)", nullptr},
    {K::ATan, {5280, 2940, kW, kH}, "逆正接(ｱｰｸﾀﾝｼﾞｪﾝﾄ)", nullptr},
    {K::Sinh, {6000, 2340, kW, kH}, "双曲線正弦(ﾊｲﾊﾟﾎﾞﾘｯｸｻｲﾝ)", nullptr},
    {K::Cosh, {6000, 2640, kW, kH}, "双曲線余弦(ﾊｲﾊﾟﾎﾞﾘｯｸｺｻｲﾝ)", nullptr},
    {K::Tanh, {6000, 2940, kW, kH}, "双曲線正接(ﾊｲﾊﾟﾎﾞﾘｯｸﾀﾝｼﾞｪﾝﾄ)", nullptr},
    {K::Exp, {3840, 3300, kW, kH}, "指数関数", nullptr},
    {K::Log, {3840, 3600, kW, kH}, "常用対数", nullptr},
    {K::Ln, {3840, 3900, kW, kH}, "自然対数", nullptr},
    {K::Lcm, {4560, 3300, 2115, kH}, "最小公倍数", nullptr},
    {K::Gcd, {4560, 3600, 2115, kH}, "最大公約数", nullptr},
    {K::Equals, {3060, 2340, kW, 1815}, nullptr, "イコール"},
}};

static_assert(inNameOrder(kCalcKeys, &CalcKeySpec::key), "each row sits at its key's index");

// The X row writes an ASCII X in its key captions; the other rows are full-width throughout.
const std::array<MemoryRowSpec, 3> kMemoryRows{{
    {Memory::X, 1140, "cmdMemoryX", "To メモリ X", "答えを変数 Ｘ に格納", "lblX", "Ｘ", "lblMemoryX", "変数 Ｘ",
     "cmdClearMX", "メモリ X 消", "変数 Ｘ の値を消去"},
    {Memory::Y, 1500, "cmdMemoryY", "To メモリ Ｙ", "答えを変数 Ｙ に格納", "lblY", "Ｙ", "lblMemoryY", "変数 Ｙ",
     "cmdClearMY", "メモリ Ｙ 消", "変数 Ｙ の値を消去"},
    {Memory::Z, 1860, "cmdMemoryZ", "To メモリ Ｚ", "答えを変数 Ｚ に格納", "lblZ", "Ｚ", "lblMemoryZ", "変数 Ｚ",
     "cmdClearMZ", "メモリ Ｚ 消", "変数 Ｚ の値を消去"},
}};

const std::array<OptionSpec, 2> kAngleOptions{{
    {"Deg", {660, 120, 855, 195}, "度"},
    {"Rad", {1680, 120, 855, 195}, "ラジアン"},
}};

const std::array<PanelLabelSpec, 2> kPanelTitles{{
    {"キー対応表", {120, 4440, 2055, 255}},
    {"左のコマンドに右のキーボードが対応", {2340, 4440, 4335, 255}},
}};

const std::array<PanelLabelSpec, 22> kComKeys{{
    {"＝ ; Shift , Enter", {60, 4800, 1695, 255}},
    {"Ｃ ; Esc", {1740, 4800, 1575, 255}},
    {"\\ ; F1", {3360, 4800, 855, 255}},
    {"Sin ; F2", {4200, 4800, 855, 255}},
    {"Asin ; F3", {5040, 4800, 855, 255}},
    {"Sinh ; F4", {5880, 4800, 855, 255}},
    {"√ ; R", {60, 5040, 855, 255}},
    {"1/X ; G", {900, 5040, 855, 255}},
    {"! ; F", {1740, 5040, 855, 255}},
    {"e ; E", {2580, 5040, 735, 255}},
    {"Mod ;F5", {3360, 5040, 855, 255}},
    {"Cos ; F6", {4200, 5040, 855, 255}},
    {"Acos ; F7", {5040, 5040, 855, 255}},
    {"Cosh ; F8", {5880, 5040, 855, 255}},
    {"X ; X", {60, 5280, 855, 255}},
    {"Y ; Y", {900, 5280, 855, 255}},
    {"Z ; Z", {1740, 5280, 855, 255}},
    {"PI ; P", {2580, 5280, 735, 255}},
    {"^ ; F9", {3360, 5280, 855, 255}},
    {"Tan ; F10", {4200, 5280, 855, 255}},
    {"Atan ; F11", {5040, 5280, 855, 255}},
    {"Tanh ; F12", {5880, 5280, 855, 255}},
}};

const std::array<MenuSpec, 9> kMenus{{
    {"mnuExit", "終了(&X)", MenuKind::Action, MenuRole::Exit},
    {"mnuOther", "他画面へ(&N)", MenuKind::Menu, MenuRole::Submenu},
    {"mnuAreaForm", "面積・体積計算(&A)", MenuKind::Item, MenuRole::OpenArea},
    {"mnuNextForm", "オマケ計算(&O)", MenuKind::Item, MenuRole::OpenUtilities},
    {"mnuGoView", "簡易ビューワへ(&V)", MenuKind::Item, MenuRole::OpenViewer},
    {"mnuGoGame", "ゲーム画面へ(&G)", MenuKind::Item, MenuRole::OpenGame},
    {"mnuHistory", "計算履歴(&R)", MenuKind::Item, MenuRole::OpenHistory},
    {"mnuHelp", "ヘルプ(&H)", MenuKind::Action, MenuRole::Help},
    {"mnuVersion", "バージョン(&V)", MenuKind::Action, MenuRole::OpenVersion},
}};

std::optional<SideWindow> sideWindowOf(MenuRole role)
{
    switch (role) {
    case MenuRole::OpenArea: return SideWindow::Area;
    case MenuRole::OpenUtilities: return SideWindow::Utilities;
    case MenuRole::OpenViewer: return SideWindow::Viewer;
    case MenuRole::OpenGame: return SideWindow::Game;
    case MenuRole::OpenVersion: return SideWindow::Version;
    default: return std::nullopt;
    }
}

}  // namespace poteden::layout
