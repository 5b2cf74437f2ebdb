#include "widgets/fitted_text.h"

#include "widgets/middle_cut.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace poteden {

namespace {

// Glyphs are laid out at the screen's own resolution, which on a scaled screen
// rounds differently from the logical metrics used here: one pixel keeps the
// last stroke inside the label at every scale.
constexpr double kRoundingSlack = 1.0;

// QLabel's own rule: a framed label without an indent of its own keeps half an "x"
// clear at the side it is aligned to.
int indentOf(const QLabel* label, const QFont& font)
{
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(u'x') / 2 - label->margin();
    return (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) ? std::max(indent, 0) : 0;
}

int roomFor(const QLabel* label, const QFont& font, int breath)
{
    return label->contentsRect().width() - 2 * label->margin() - indentOf(label, font) - 2 * breath;
}

// The width the text covers, its ink included where a glyph reaches past its advance.
double widthOf(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.boundingRect(text);
    return std::max(ink.right(), metrics.horizontalAdvance(text)) - std::min(ink.left(), 0.0);
}

bool fits(const QLabel* label, const QFont& font, const QString& text, int breath)
{
    return widthOf(font, text) + kRoundingSlack <= roomFor(label, font, breath);
}

QString keptText(const std::u32string& text, const MiddleCut& kept)
{
    return QString::fromStdU32String(text.substr(0, kept.head)) + u'…' +
           QString::fromStdU32String(text.substr(text.size() - kept.tail));
}

}  // namespace

QString middleCutText(const QString& text, const QFont& font, double room)
{
    const std::u32string chars = text.toStdU32String();
    const auto shownIn = [&](std::size_t places) {
        const MiddleCut kept = middleCut(chars, places);
        return kept.cut ? keptText(chars, kept) : text;
    };
    // The most places whose cut still fits; a lone "…" when not even one more does.
    std::size_t low = 1;
    std::size_t high = chars.size();
    while (low < high) {
        const std::size_t places = (low + high + 1) / 2;
        if (widthOf(font, shownIn(places)) + kRoundingSlack <= room)
            low = places;
        else
            high = places - 1;
    }
    return shownIn(low);
}

int textRoom(const QLabel* label, int breath) { return roomFor(label, label->font(), breath); }

bool fitFontToText(QLabel* label, const QString& text, int breath)
{
    QFont font = label->font();
    // A slightly narrower face first, as the designs' own font is narrower; then smaller sizes.
    for (int stretch = 95; stretch >= 85 && !fits(label, font, text, breath); stretch -= 5)
        font.setStretch(stretch);
    while (!fits(label, font, text, breath) && font.pointSizeF() - 0.5 >= kSmallestReadablePoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
    return fits(label, font, text, breath);
}

bool showFittedText(QLabel* label, const QString& text, const QFont& designFont, CutSide cut, int breath)
{
    label->setFont(designFont);
    const bool whole = fitFontToText(label, text, breath);
    QString shown = text;
    if (!whole && cut == CutSide::Middle) {
        shown = middleCutText(text, label->font(), textRoom(label, breath));
    } else if (!whole) {
        const int room = static_cast<int>(std::floor(textRoom(label, breath) - kRoundingSlack));
        shown = QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, room);
    }
    label->setToolTip(whole ? QString() : text);
    label->setText(shown);
    return whole;
}

}  // namespace poteden
