// Texts that must be read whole in a label of fixed size: numbers, answers,
// formulas, captions. The Japanese fonts that stand in for the designs' font are
// wider, so a text the design meant to fit may not fit in ours.
//
//   showFittedText(lblVersion, text, lblVersion->font(), CutSide::End);
//
// What it promises:
//   - Every text that fits is shown in the label's design font.
//   - A longer text is fitted: a narrower face (down to 85 %), then smaller sizes by
//     half points, never below kSmallestReadablePoints.
//   - A text that not even that holds is cut at the chosen side, where a visible
//     "…" stands for what is missing, and the whole text becomes the tooltip. So a
//     label never shows part of a number as if it were the whole: "…0000001" can be
//     read as cut, a bare "0000001" could not.
#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace poteden {

// Where a text too long even for the smallest readable size loses characters: the
// start of a number or formula (its end is what was typed last), or the end of a name.
enum class CutSide { Start, End };

inline constexpr double kSmallestReadablePoints = 7.0;

// The width the label gives its text: inside its frame, margin and indent, less
// `breath` pixels on each side.
int textRoom(const QLabel* label, int breath = 0);

// Narrows and shrinks the label's current font until `text` fits its room with
// `breath` pixels to spare on each side. False when even the smallest readable
// size cannot hold it; the label then keeps the smallest face tried.
bool fitFontToText(QLabel* label, const QString& text, int breath = 0);

// Shows `text` as promised above, starting from `designFont`, and returns whether it
// shows whole. The label's tooltip is the whole text while it is cut, else none.
bool showFittedText(QLabel* label, const QString& text, const QFont& designFont, CutSide cut, int breath = 0);

}  // namespace poteden
