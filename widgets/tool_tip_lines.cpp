#include "widgets/tool_tip_lines.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace poteden {

namespace {

// What a tooltip adds beside its text, with room to spare: its margins and indent
// (Qt's tip keeps 1 + the style's frame width on each side and a pixel of indent),
// and the gap Qt keeps between a tip moved back inside the screen and its edge.
double tipExtras(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : nullptr;
    const int frame = style ? style->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, widget) : 1;
    return 2.0 * (1 + frame) + 1 + 8;
}

double lineRoom(const QPoint& globalPos, const QWidget* widget, const QFontMetricsF& metrics)
{
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen && widget)
        screen = widget->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const double readable = metrics.averageCharWidth() * 80;
    const double fits = screen ? screen->availableGeometry().width() - tipExtras(widget) : readable;
    // Never less than a few characters, so that every line holds something.
    return std::max(std::min(fits, readable), metrics.maxWidth() * 4);
}

void breakLine(const QString& line, const QFontMetricsF& metrics, double room, QStringList& lines)
{
    if (line.isEmpty())
        lines.append(line);
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = start;
        while (end < line.size()) {
            qsizetype next = end + 1;
            if (next < line.size() && line[next].isLowSurrogate())
                ++next;
            if (end > start && metrics.horizontalAdvance(line.mid(start, next - start)) > room)
                break;
            end = next;
        }
        // Words stay whole where a blank stands in the line's last quarter.
        if (end < line.size()) {
            const qsizetype blank = line.lastIndexOf(u' ', end - 1);
            if (blank > start && blank + 1 >= end - (end - start) / 4)
                end = blank + 1;
        }
        lines.append(line.mid(start, end - start));
        start = end;
    }
}

}  // namespace

QString toolTipLines(const QString& text, const QPoint& globalPos, const QWidget* widget)
{
    const QFontMetricsF metrics(QToolTip::font());
    const double room = lineRoom(globalPos, widget, metrics);
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        breakLine(line, metrics, room, lines);
    return lines.join(u'\n');
}

}  // namespace poteden
