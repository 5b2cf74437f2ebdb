#include "viewer/viewer_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace poteden {

namespace {

// Drawn on a 32-unit grid and scaled to each size.
QPixmap drawIcon(int pixels)
{
    QPixmap icon(pixels, pixels);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / 32.0, pixels / 32.0);

    // The page, its corner folded.
    QPainterPath page;
    page.moveTo(5, 2);
    page.lineTo(21, 2);
    page.lineTo(27, 8);
    page.lineTo(27, 30);
    page.lineTo(5, 30);
    page.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 90), 1.2));
    p.setBrush(QColor(250, 250, 245));
    p.drawPath(page);
    p.setBrush(QColor(215, 215, 225));
    p.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 8), QPointF(27, 8)}));

    // Lines of text.
    p.setPen(QPen(QColor(90, 110, 160), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int y : {7, 11, 15})
        p.drawLine(QPointF(8, y), QPointF(y == 7 ? 18 : 24, y));

    // A small picture: sky, sun and a hill.
    const QRectF picture(8, 18, 16, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 235));
    p.drawRect(picture);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(20.5, 20.5), 1.8, 1.8);
    p.setBrush(QColor(70, 150, 70));
    p.drawPolygon(QPolygonF({QPointF(8, 27), QPointF(13, 21), QPointF(17, 24.5), QPointF(19, 23), QPointF(24, 27)}));
    return icon;
}

}  // namespace

QIcon viewerIcon()
{
    QIcon icon;
    for (int pixels : {16, 24, 32, 48, 64})
        icon.addPixmap(drawIcon(pixels));
    return icon;
}

}  // namespace poteden
