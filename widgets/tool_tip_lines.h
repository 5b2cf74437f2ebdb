// Tooltips that hold a whole number or formula, broken into lines that fit the screen.
//
// Qt shows a tooltip as one line and, once that is wider than the screen, wraps it
// only where the text allows a break: a run of digits allows none, so a long number
// or formula runs off the screen's edge (at 200 % already from about 90 digits).
// These tooltips are broken by width instead, between any two characters, after a
// blank where one is near the end of the line. Each line is at most as wide as the
// screen under the pointer leaves room for, and no wider than a tooltip Qt wraps
// itself (80 average characters).
//
//   QToolTip::showText(help->globalPos(), toolTipLines(whole, help->globalPos(), this), this);
#pragma once

#include <QString>

class QPoint;
class QWidget;

namespace poteden {

// `text` with line breaks where its lines would grow wider than a tooltip at
// `globalPos` may be; `widget` gives the screen when no screen lies at that point.
QString toolTipLines(const QString& text, const QPoint& globalPos, const QWidget* widget);

}  // namespace poteden
