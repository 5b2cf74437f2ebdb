// Where the texts of tables and cores are translated: the kit's makers (controls,
// menus, message boxes) look every text up here, so a window never translates a row
// itself.
//
// A window's texts are in the context its class's tr() uses, "poteden::frmArea";
// its tables mark them with QT_TRANSLATE_NOOP in that context. A core's texts are in
// the core's own context, which the core names beside them (POTEDEN_TR_NOOP,
// engine/text_marks.h).
#pragma once

#include <QString>

class QWidget;

namespace poteden {

// `text` (UTF-8) in the language of the interface; none for none.
QString translated(const char* context, const char* text);

// The context of the texts of the window `widget` sits in: that window's class name.
const char* textContext(const QWidget* widget);

}  // namespace poteden
