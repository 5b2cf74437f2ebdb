// Bold text that stays bold at every scale. The Japanese UI font has no bold face of
// its own, so bold is drawn by thickening the regular strokes; on a scaled screen
// Qt makes the glyphs at the logical size and scales them up, thickening them only
// as much as the logical size asks (half as much at 200 %), and bold text reads as
// regular. Drawn with the painter's scale taken into the font's own size instead,
// the glyphs are made at the size they show, and bold is as bold as at 100 %.
//
//   QApplication::setStyle(new BoldKeepingStyle);   // labels, keys, options
//   drawBoldKeepingText(painter, rect, Qt::AlignCenter, text);   // own painting
//
// What it promises: text in a bold font, drawn through the style or the function on
// a device that scales the painter evenly, is thickened in proportion to its size on
// the device; it stands where and as wide as it would anyway (within the rounding of
// a device pixel). Every other text is drawn exactly as Qt draws it.
#pragma once

#include <QProxyStyle>

class QPainter;

namespace poteden {

void drawBoldKeepingText(QPainter* painter, const QRectF& rect, int flags, const QString& text);

class BoldKeepingStyle : public QProxyStyle {
public:
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

}  // namespace poteden
