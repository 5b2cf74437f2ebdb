// Marks a text the user sees, in a core that knows no Qt, for translation.
//
//   constexpr char kTitle[] = POTEDEN_TR_NOOP("CalcEngine", "計算エラー");
//
// The mark is the text itself: the core keeps speaking Japanese, and the window kit
// looks the text up in `context` when it shows it. lupdate reads the mark as Qt's
// QT_TRANSLATE_NOOP (the build tells it so), which is how every marked text reaches
// the translation files; a text the user sees and no mark names is never translated.
#pragma once

#define POTEDEN_TR_NOOP(context, text) text
