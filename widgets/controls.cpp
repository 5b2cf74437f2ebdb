#include "widgets/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace poteden {

QString indexedName(std::string_view name, int index) { return QStringLiteral("%1_%2").arg(qs(name)).arg(index); }

QPushButton* makeButton(QWidget* parent, const ControlSpec& row)
{
    auto* button = placeControl(new QPushButton(qs(row.caption), parent), row);
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const ControlSpec& row, Qt::Alignment alignment)
{
    auto* label = placeControl(new QLabel(qs(row.caption), parent), row);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* makeTextBox(QWidget* parent, const ControlSpec& row, Qt::Alignment alignment)
{
    auto* box = placeControl(new QLineEdit(qs(row.caption), parent), row);
    box->setAlignment(alignment | Qt::AlignVCenter);
    return box;
}

void fitFontToText(QLabel* label, const QString& text, int margin)
{
    QFont font = label->font();
    const int room = label->contentsRect().width() - 2 * margin;
    // A slightly narrower face first, as the designs' own font is narrower; then smaller sizes.
    for (int stretch = 95; stretch >= 85 && QFontMetrics(font).horizontalAdvance(text) > room; stretch -= 5)
        font.setStretch(stretch);
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > 5)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

void setSingleBorder(QFrame* frame) { frame->setFrameStyle(QFrame::Box | QFrame::Plain); }

void setColors(QWidget* widget, const QColor& foreground, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, foreground);
    palette.setColor(QPalette::Text, foreground);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace poteden
