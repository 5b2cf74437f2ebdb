// Window layouts are designed in twips (1/1440 inch, 15 to a pixel at 96 dpi).
// They become logical pixels here and nowhere else; Qt's high-DPI scaling does the rest.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace poteden {

struct Twips {
    int left, top, width, height;
};

constexpr int twipsToPixels(int twips) { return (twips >= 0 ? twips + 7 : twips - 7) / 15; }

inline QRect toPixels(const Twips& t)
{
    return {twipsToPixels(t.left), twipsToPixels(t.top), twipsToPixels(t.width), twipsToPixels(t.height)};
}

inline QSize twipsSize(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }
inline QPoint twipsPoint(int x, int y) { return {twipsToPixels(x), twipsToPixels(y)}; }

}  // namespace poteden
