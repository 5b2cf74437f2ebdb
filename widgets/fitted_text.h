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
//   - A text that not even that holds is cut, where a visible "…" stands for what
//     is missing, and the whole text becomes the tooltip. A number or formula loses
//     its middle (middle_cut.h), so that what stays still reads as that number cut:
//     "-0.000…000025", never "…000025" or a bare "000025"; a name loses its end.
#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace poteden {

// Where a text too long even for the smallest readable size loses characters: the
// middle of a number or formula (its sign and start say what it is, its end is what
// was typed last), or the end of a name.
enum class CutSide { Middle, End };

inline constexpr double kSmallestReadablePoints = 7.0;

// The width the label gives its text: inside its frame, margin and indent, less
// `breath` pixels on each side.
int textRoom(const QLabel* label, int breath = 0);

// Narrows and shrinks the label's current font until `text` fits its room with
// `breath` pixels to spare on each side. False when even the smallest readable
// size cannot hold it; the label then keeps the smallest face tried.
bool fitFontToText(QLabel* label, const QString& text, int breath = 0);

// `text` cut in its middle as middle_cut.h says, as much of it as fits `room`
// pixels in `font`; the text itself when it fits whole.
QString middleCutText(const QString& text, const QFont& font, double room);

// Shows `text` as promised above, starting from `designFont`, and returns whether it
// shows whole. The label's tooltip is the whole text while it is cut, else none.
bool showFittedText(QLabel* label, const QString& text, const QFont& designFont, CutSide cut, int breath = 0);

}  // namespace poteden
