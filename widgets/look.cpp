#include "widgets/look.h"

namespace poteden {

QFont uiFont(double pointSize, bool bold, bool underline)
{
    QFont font(QString::fromUtf8(kUiFamily));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace poteden
