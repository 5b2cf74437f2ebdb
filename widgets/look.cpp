#include "widgets/look.h"
#include "platform/utf8_text.h"

namespace poteden {

QFont uiFont(double pointSize, bool bold, bool underline)
{
    QFont font(qs(kUiFamily));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace poteden
