#include "widgets/bold_text.h"

#include <QPainter>

namespace poteden {

namespace {

// The scale at which the painter draws, where bold text needs the help: a bold
// font, and an even scale other than 1. Zero otherwise.
qreal boldScaleOf(const QPainter* painter)
{
    if (!painter->font().bold())
        return 0;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || !qFuzzyCompare(t.m11(), t.m22()) || qFuzzyCompare(t.m11(), 1.0) ||
        t.m11() <= 0)
        return 0;
    return t.m11();
}

// Runs `draw` on a painter whose own scale is undone and whose font is as large as
// the text shows on the device, with `rect` in those device-sized units.
template <class Draw>
void atDeviceSize(QPainter* painter, qreal scale, const QRectF& rect, Draw draw)
{
    painter->save();
    QFont font = painter->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    painter->setFont(font);
    painter->scale(1 / scale, 1 / scale);
    draw(QRectF(rect.topLeft() * scale, rect.size() * scale));
    painter->restore();
}

}  // namespace

void drawBoldKeepingText(QPainter* painter, const QRectF& rect, int flags, const QString& text)
{
    const qreal scale = boldScaleOf(painter);
    if (scale == 0) {
        painter->drawText(rect, flags, text);
        return;
    }
    atDeviceSize(painter, scale, rect, [&](const QRectF& onDevice) { painter->drawText(onDevice, flags, text); });
}

void BoldKeepingStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                    bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const qreal scale = boldScaleOf(painter);
    if (scale == 0) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    atDeviceSize(painter, scale, rect, [&](const QRectF& onDevice) {
        QProxyStyle::drawItemText(painter, onDevice.toRect(), flags, palette, enabled, text, textRole);
    });
}

}  // namespace poteden
