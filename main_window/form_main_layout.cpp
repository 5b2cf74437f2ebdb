/*
 * Sets out, as tables fixed at compile time, where each control of the calculator window sits and
 * how it looks: the key grid, the three memory rows, the degree and radian options, the titles and
 * entries of the key-table panel, and the menu's rows. Every rectangle is in twips as left, top,
 * width, height, and the small helpers give controls that share a column or a row the same
 * numbers, so their edges line up. Captions, tooltips and spoken names wrapped in
 * QT_TRANSLATE_NOOP are marked for translation under the context poteden::FormMain. A
 * static_assert after each control table stops the build unless its rows stand in index order, and
 * the menu table is built by a constexpr function whose count check also runs during the build.
 */
#include "main_window/form_main_layout.h"

#include "engine/table_order.h"

#include <stdexcept>

namespace poteden::layout {

namespace {

// Width of every key except Lcm and Gcd; with the column step of 720 (120, 840, 1560, 2280) it
// leaves a 45-twip gap between neighbours.
constexpr int kW = 675;
// Height of every key except "=", and with the row step of 300 (2340, 2640, 2940, 3240) it leaves
// the same 45-twip gap.
constexpr int kH = 255;
using K = CalcKey;

// Gives the position a key's row must hold in kCalcKeys, which the static_assert below the table
// checks.
constexpr int key(CalcKey k) { return indexOf(k); }

// The one key drawn in a smaller bold face.
constexpr Look kPointLook{.points = 9, .bold = true};

// The memory rows: each control's column, and each memory's row.
constexpr int kStoreLeft = 120, kStoreWidth = 1275;
// The columns follow one another with gaps of 105: store 120 to 1395, letter 1500 to 1875, value
// 1980 to 5175, clear 5280 to 6675, which is the right edge of the key grid's last column (6000 +
// 675).
constexpr int kLetterLeft = 1500, kLetterWidth = 375;
constexpr int kMemoryLeft = 1980, kMemoryWidth = 3195;
constexpr int kClearLeft = 5280, kClearWidth = 1395;
constexpr int kMemoryRowHeight = 315;
// Gives every control of one memory's row the same top and height, so only the column differs
// between them.
constexpr Twips memoryRect(int left, int width, Memory slot)
{
    // Rows step by 360 and are 315 tall, leaving 45 between them; tagOf(slot) picks the top, so it
    // must give 0, 1 or 2, and the last row ends at 1860 + 315 = 2175, above the keys at 2340.
    constexpr int tops[] = {1140, 1500, 1860};
    return {left, tops[tagOf(slot)], width, kMemoryRowHeight};
}

// A store or clear key of a memory row; it carries the memory's tag, the same tag the letter and
// value beside it carry.
constexpr ControlSpec memoryKey(const char* name, const char* caption, const char* tooltip, int left, int width,
                                Memory slot)
{
    return {.name = name, .caption = caption, .rect = memoryRect(left, width, slot), .tooltip = tooltip,
            .tag = tagOf(slot)};
}
// The memory's letter, centred in the desktop's text colour on its mid tone; the letter itself is
// not marked for translation.
constexpr ControlSpec memoryLetter(const char* name, const char* letter, Memory slot)
{
    return {.name = name, .caption = letter, .rect = memoryRect(kLetterLeft, kLetterWidth, slot),
            .alignment = Qt::AlignHCenter,
            .look = {.text = Ink::desktop(QPalette::WindowText), .ground = Ink::desktop(QPalette::Mid)},
            .tag = tagOf(slot)};
}
// The memory's value box has no caption and is right-aligned in the desktop's highlighted-text
// colour on its dark tone; its accessible name gives a screen reader the memory's name.
constexpr ControlSpec memoryValue(const char* name, const char* accessibleName, Memory slot)
{
    return {.name = name, .rect = memoryRect(kMemoryLeft, kMemoryWidth, slot), .alignment = Qt::AlignRight,
            .look = {.text = Ink::desktop(QPalette::HighlightedText), .ground = Ink::desktop(QPalette::Dark)},
            .accessibleName = accessibleName, .tag = tagOf(slot)};
}

// Look of the left panel title only: 9-point bold in a sunken frame; the right title keeps the
// default look.
constexpr Look kPanelTitleLook{.points = 9, .bold = true, .frame = Frame::Sunken};
// Every key-table entry shares this 8.25-point face and sunken frame.
constexpr Look kComKeyLook{.points = 8.25, .frame = Frame::Sunken};
// A screen reader says the key in words and the keyboard's keys that press it.
constexpr ControlSpec comKey(int index, const char* caption, Twips rect, const char* spoken)
{
    // All entries share the name lblComKey and are told apart by index; the caption, as "Sin ;
    // F2", is not marked for translation, only the spoken text is.
    return {.name = "lblComKey", .caption = caption, .rect = rect, .index = index, .alignment = Qt::AlignHCenter,
            .look = kComKeyLook, .accessibleName = spoken};
}

}  // namespace

// One row per calculator key, in key index order. "=" is 1815 tall, from 2340 to 4155, the bottom
// of the last row (3900 + 255), so it fills the column between the two key blocks; Lcm and Gcd are
// 2115 wide, three columns from 4560 to 6675. The rows at 3600 and 3900 start after a larger gap,
// 3240 + 255 + 105 = 3600.
constexpr std::array<ControlSpec, kKeyCount> kCalcKeys{{
    {.name = "cmdCalc", .rect = {120, 2340, kW, kH}, .index = key(K::Seven)},
    {.name = "cmdCalc", .rect = {840, 2340, kW, kH}, .index = key(K::Eight)},
    {.name = "cmdCalc", .rect = {1560, 2340, kW, kH}, .index = key(K::Nine)},
    {.name = "cmdCalc", .rect = {2280, 2340, kW, kH}, .index = key(K::Divide), .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "割る")},
    {.name = "cmdCalc", .rect = {120, 2640, kW, kH}, .index = key(K::Four)},
    {.name = "cmdCalc", .rect = {840, 2640, kW, kH}, .index = key(K::Five)},
    {.name = "cmdCalc", .rect = {1560, 2640, kW, kH}, .index = key(K::Six)},
    {.name = "cmdCalc", .rect = {2280, 2640, kW, kH}, .index = key(K::Multiply), .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "掛ける")},
    {.name = "cmdCalc", .rect = {120, 2940, kW, kH}, .index = key(K::One)},
    {.name = "cmdCalc", .rect = {840, 2940, kW, kH}, .index = key(K::Two)},
    {.name = "cmdCalc", .rect = {1560, 2940, kW, kH}, .index = key(K::Three)},
    {.name = "cmdCalc", .rect = {2280, 2940, kW, kH}, .index = key(K::Subtract), .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "引く")},
    {.name = "cmdCalc", .rect = {120, 3240, kW, kH}, .index = key(K::Zero)},
    {.name = "cmdCalc", .rect = {840, 3240, kW, kH}, .index = key(K::Point), .look = kPointLook,
     .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "小数点")},
    {.name = "cmdCalc", .rect = {1560, 3240, kW, kH}, .index = key(K::Clear), .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "クリア")},
    {.name = "cmdCalc", .rect = {2280, 3240, kW, kH}, .index = key(K::Add), .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "足す")},
    {.name = "cmdCalc", .rect = {120, 3600, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "平方根"), .index = key(K::SquareRoot)},
    {.name = "cmdCalc", .rect = {840, 3600, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "逆数"), .index = key(K::Reciprocal)},
    {.name = "cmdCalc", .rect = {1560, 3600, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "階乗"), .index = key(K::Factorial)},
    {.name = "cmdCalc", .rect = {2280, 3600, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "ネイパー定数"), .index = key(K::E)},
    {.name = "cmdCalc", .rect = {120, 3900, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "変数Ｘを呼び出し"), .index = key(K::MemoryX)},
    {.name = "cmdCalc", .rect = {840, 3900, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "変数Ｙを呼び出し"), .index = key(K::MemoryY)},
    {.name = "cmdCalc", .rect = {1560, 3900, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "変数Ｚを呼び出し"), .index = key(K::MemoryZ)},
    {.name = "cmdCalc", .rect = {2280, 3900, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "円周率"), .index = key(K::Pi)},
    {.name = "cmdCalc", .rect = {3840, 2340, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "整数部の商"), .index = key(K::IntegerDivide),
     .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "整数の割り算")},
    {.name = "cmdCalc", .rect = {3840, 2640, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "整数部の商の余り"), .index = key(K::Mod)},
    {.name = "cmdCalc", .rect = {3840, 2940, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "べき乗"), .index = key(K::Power)},
    {.name = "cmdCalc", .rect = {4560, 2340, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "正弦(サイン)"), .index = key(K::Sin)},
    {.name = "cmdCalc", .rect = {4560, 2640, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "余弦(コサイン)"), .index = key(K::Cos)},
    {.name = "cmdCalc", .rect = {4560, 2940, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "正接(タンジェント)"), .index = key(K::Tan)},
    {.name = "cmdCalc", .rect = {5280, 2340, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "逆正弦(ｱｰｸｻｲﾝ)"), .index = key(K::ASin)},
    {.name = "cmdCalc", .rect = {5280, 2640, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "逆余弦(ｱｰｸｺｻｲﾝ)"), .index = key(K::ACos)},
    {.name = "cmdCalc", .rect = {5280, 2940, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "逆正接(ｱｰｸﾀﾝｼﾞｪﾝﾄ)"), .index = key(K::ATan)},
    {.name = "cmdCalc", .rect = {6000, 2340, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "双曲線正弦(ﾊｲﾊﾟﾎﾞﾘｯｸｻｲﾝ)"), .index = key(K::Sinh)},
    {.name = "cmdCalc", .rect = {6000, 2640, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "双曲線余弦(ﾊｲﾊﾟﾎﾞﾘｯｸｺｻｲﾝ)"), .index = key(K::Cosh)},
    {.name = "cmdCalc", .rect = {6000, 2940, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "双曲線正接(ﾊｲﾊﾟﾎﾞﾘｯｸﾀﾝｼﾞｪﾝﾄ)"), .index = key(K::Tanh)},
    {.name = "cmdCalc", .rect = {3840, 3300, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "指数関数"), .index = key(K::Exp)},
    {.name = "cmdCalc", .rect = {3840, 3600, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "常用対数"), .index = key(K::Log)},
    {.name = "cmdCalc", .rect = {3840, 3900, kW, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "自然対数"), .index = key(K::Ln)},
    {.name = "cmdCalc", .rect = {4560, 3300, 2115, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "最小公倍数"), .index = key(K::Lcm)},
    {.name = "cmdCalc", .rect = {4560, 3600, 2115, kH}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "最大公約数"), .index = key(K::Gcd)},
    {.name = "cmdCalc", .rect = {3060, 2340, kW, 1815}, .index = key(K::Equals), .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "イコール")},
}};

// A new or moved key must take the row where its index falls; the build stops otherwise.
static_assert(inNameOrder(kCalcKeys, &ControlSpec::index), "each row sits at its key's index");

// The X row writes an ASCII X in its key captions; the other rows are full-width throughout.
using M = Memory;
// Store keys take the left column of each memory row, the clear keys below the right one, both
// built by memoryKey.
constexpr std::array<ControlSpec, 3> kMemoryStores{{
    memoryKey("cmdMemoryX", QT_TRANSLATE_NOOP("poteden::FormMain", "To メモリ X"), QT_TRANSLATE_NOOP("poteden::FormMain", "答えを変数 Ｘ に格納"), kStoreLeft, kStoreWidth, M::X),
    memoryKey("cmdMemoryY", QT_TRANSLATE_NOOP("poteden::FormMain", "To メモリ Ｙ"), QT_TRANSLATE_NOOP("poteden::FormMain", "答えを変数 Ｙ に格納"), kStoreLeft, kStoreWidth, M::Y),
    memoryKey("cmdMemoryZ", QT_TRANSLATE_NOOP("poteden::FormMain", "To メモリ Ｚ"), QT_TRANSLATE_NOOP("poteden::FormMain", "答えを変数 Ｚ に格納"), kStoreLeft, kStoreWidth, M::Z),
}};
// Letters are the full-width Ｘ, Ｙ and Ｚ, passed as plain strings.
constexpr std::array<ControlSpec, 3> kMemoryLetters{{
    memoryLetter("lblX", "Ｘ", M::X),
    memoryLetter("lblY", "Ｙ", M::Y),
    memoryLetter("lblZ", "Ｚ", M::Z),
}};
// Value boxes fill the wide middle column; only their spoken names are marked for translation.
constexpr std::array<ControlSpec, 3> kMemoryValues{{
    memoryValue("lblMemoryX", QT_TRANSLATE_NOOP("poteden::FormMain", "変数 Ｘ"), M::X),
    memoryValue("lblMemoryY", QT_TRANSLATE_NOOP("poteden::FormMain", "変数 Ｙ"), M::Y),
    memoryValue("lblMemoryZ", QT_TRANSLATE_NOOP("poteden::FormMain", "変数 Ｚ"), M::Z),
}};
constexpr std::array<ControlSpec, 3> kMemoryClears{{
    memoryKey("cmdClearMX", QT_TRANSLATE_NOOP("poteden::FormMain", "メモリ X 消"), QT_TRANSLATE_NOOP("poteden::FormMain", "変数 Ｘ の値を消去"), kClearLeft, kClearWidth, M::X),
    memoryKey("cmdClearMY", QT_TRANSLATE_NOOP("poteden::FormMain", "メモリ Ｙ 消"), QT_TRANSLATE_NOOP("poteden::FormMain", "変数 Ｙ の値を消去"), kClearLeft, kClearWidth, M::Y),
    memoryKey("cmdClearMZ", QT_TRANSLATE_NOOP("poteden::FormMain", "メモリ Ｚ 消"), QT_TRANSLATE_NOOP("poteden::FormMain", "変数 Ｚ の値を消去"), kClearLeft, kClearWidth, M::Z),
}};
// All four memory tables are checked by tag, so their rows stand in the same memory order and the
// controls of one row match.
static_assert(inNameOrder(kMemoryStores, &ControlSpec::tag) && inNameOrder(kMemoryLetters, &ControlSpec::tag) &&
                  inNameOrder(kMemoryValues, &ControlSpec::tag) && inNameOrder(kMemoryClears, &ControlSpec::tag),
              "each row sits at its memory's index");

// Index 0 is degrees and 1 radians, the two places of optKakudo; the short captions Deg and Rad
// stay plain strings while tooltips and spoken names are marked for translation.
constexpr std::array<ControlSpec, 2> kAngleOptions{{
    {.name = "optKakudo", .caption = "Deg", .rect = {660, 120, 855, 195}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "度"), .index = 0,
     .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "度")},
    {.name = "optKakudo", .caption = "Rad", .rect = {1680, 120, 855, 195}, .tooltip = QT_TRANSLATE_NOOP("poteden::FormMain", "ラジアン"), .index = 1,
     .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "ラジアン")},
}};
static_assert(inNameOrder(kAngleOptions, &ControlSpec::index), "each row sits at its index");

// Both titles sit at top 4440; the right one runs from 2340 to 6675, ending at the key grid's
// right edge.
constexpr std::array<ControlSpec, 2> kPanelTitles{{
    {.name = "lblViewTitle", .caption = QT_TRANSLATE_NOOP("poteden::FormMain", "キー対応表"), .rect = {120, 4440, 2055, 255}, .index = 0,
     .alignment = Qt::AlignHCenter, .look = kPanelTitleLook},
    {.name = "lblViewTitle", .caption = QT_TRANSLATE_NOOP("poteden::FormMain", "左のコマンドに右のキーボードが対応"), .rect = {2340, 4440, 4335, 255},
     .index = 1},
}};

// Three rows of entries at tops 4800, 5040 and 5280; each caption gives the calculator key before
// the semicolon and the keyboard keys after it, and the spoken text says the same in words.
constexpr std::array<ControlSpec, 22> kComKeys{{
    comKey(0, "＝ ; Shift , Enter", {60, 4800, 1695, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "イコール：Shift キーか Enter キー")),
    comKey(1, "Ｃ ; Esc", {1740, 4800, 1575, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "クリア：Esc キー")),
    comKey(2, "\\ ; F1", {3360, 4800, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "整数の割り算：F1 キー")),
    comKey(3, "Sin ; F2", {4200, 4800, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "正弦(サイン)：F2 キー")),
    comKey(4, "Asin ; F3", {5040, 4800, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "逆正弦(アークサイン)：F3 キー")),
    comKey(5, "Sinh ; F4", {5880, 4800, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "双曲線正弦(ハイパボリックサイン)：F4 キー")),
    comKey(6, "√ ; R", {60, 5040, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "平方根：R キー")),
    comKey(7, "1/X ; G", {900, 5040, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "逆数：G キー")),
    comKey(8, "! ; F", {1740, 5040, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "階乗：F キー")),
    comKey(9, "e ; E", {2580, 5040, 735, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "ネイパー定数：E キー")),
    comKey(10, "Mod ;F5", {3360, 5040, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "整数部の商の余り：F5 キー")),
    comKey(11, "Cos ; F6", {4200, 5040, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "余弦(コサイン)：F6 キー")),
    comKey(12, "Acos ; F7", {5040, 5040, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "逆余弦(アークコサイン)：F7 キー")),
    comKey(13, "Cosh ; F8", {5880, 5040, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "双曲線余弦(ハイパボリックコサイン)：F8 キー")),
    comKey(14, "X ; X", {60, 5280, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "変数Ｘを呼び出し：X キー")),
    comKey(15, "Y ; Y", {900, 5280, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "変数Ｙを呼び出し：Y キー")),
    comKey(16, "Z ; Z", {1740, 5280, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "変数Ｚを呼び出し：Z キー")),
    comKey(17, "PI ; P", {2580, 5280, 735, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "円周率：P キー")),
    comKey(18, "^ ; F9", {3360, 5280, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "べき乗：F9 キー")),
    comKey(19, "Tan ; F10", {4200, 5280, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "正接(タンジェント)：F10 キー")),
    comKey(20, "Atan ; F11", {5040, 5280, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "逆正接(アークタンジェント)：F11 キー")),
    comKey(21, "Tanh ; F12", {5880, 5280, 855, 255}, QT_TRANSLATE_NOOP("poteden::FormMain", "双曲線正接(ハイパボリックタンジェント)：F12 キー")),
}};
// Entry i must carry index i, so the build stops when an entry is added out of order.
static_assert(inNameOrder(kComKeys, &ControlSpec::index), "each row sits at its index");

namespace {

// Copies a side window's name, caption, kind and id into a menu row, so the menu takes its
// side-window rows straight from kSideWindows.
constexpr MenuRow<MenuRole> entryOf(const SideWindowRow& window)
{
    return {window.name, window.caption, window.kind, window.id};
}

// Rows stand in this order: Exit, the 他画面へ submenu followed by the side windows of kind Item,
// Help, the side windows of any other kind, then the settings menu with its two check items and
// the language submenu with one row per language.
constexpr std::array<MenuRow<MenuRole>, kMenuRowCount> menuRows()
{
    std::array<MenuRow<MenuRole>, kMenuRowCount> rows{};
    // Counts the rows written; at the end it must equal kMenuRowCount.
    std::size_t next = 0;
    rows[next++] = {"mnuExit", QT_TRANSLATE_NOOP("poteden::FormMain", "終了(&X)"), MenuKind::Action, MenuCommand::Exit};
    rows[next++] = {"mnuOther", QT_TRANSLATE_NOOP("poteden::FormMain", "他画面へ(&N)"), MenuKind::Menu, MenuCommand::Submenu};
    // Within each of the two passes the side windows keep their order from kSideWindows.
    for (const SideWindowRow& window : kSideWindows)
        if (window.kind == MenuKind::Item)
            rows[next++] = entryOf(window);
    rows[next++] = {"mnuHelp", QT_TRANSLATE_NOOP("poteden::FormMain", "ヘルプ(&H)"), MenuKind::Action, MenuCommand::Help};
    // This pass takes exactly the side windows the first one skipped, so each side window gets one
    // row.
    for (const SideWindowRow& window : kSideWindows)
        if (window.kind != MenuKind::Item)
            rows[next++] = entryOf(window);
    rows[next++] = {"mnuSettings", QT_TRANSLATE_NOOP("poteden::FormMain", "設定(&S)"), MenuKind::Menu,
                    MenuCommand::Submenu};
    // Both settings rows carry MenuCheck::Check, while the language rows below carry
    // MenuCheck::Choice.
    rows[next++] = {"mnuLaptopKeys", QT_TRANSLATE_NOOP("poteden::FormMain", "最上段の数字キーで入力(&D)"),
                    MenuKind::Item, MenuCommand::LaptopKeys, MenuCheck::Check};
    rows[next++] = {"mnuOpenWhereClosed", QT_TRANSLATE_NOOP("poteden::FormMain", "終了した位置で開く(&P)"),
                    MenuKind::Item, MenuCommand::OpenWhereClosed, MenuCheck::Check};
    // The languages are named each in its own language (widgets/languages.h).
    rows[next++] = {"mnuLanguage", kLanguageMenuCaption, MenuKind::Submenu, MenuCommand::Submenu, MenuCheck::None,
                    MenuWording::Fixed};
    // One SubItem per language, its id taken from the language table and its wording Fixed like
    // the submenu's caption above it.
    for (const LanguageRow& language : kLanguages)
        rows[next++] = {language.menuName, language.menuCaption, MenuKind::SubItem, language.id, MenuCheck::Choice,
                        MenuWording::Fixed};
    // Made at compile time, where this stops the build: a count that says more rows
    // than there are would leave rows without a name.
    if (next != rows.size())
        throw std::logic_error("kMenuRowCount does not match the menu's rows");
    return rows;
}

}  // namespace

// Because kMenus is constexpr, menuRows runs during the build, so a kMenuRowCount that does not
// match the rows written stops it before the program runs.
constexpr std::array<MenuRow<MenuRole>, kMenuRowCount> kMenus = menuRows();

}  // namespace poteden::layout
