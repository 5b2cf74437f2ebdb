#include "widgets/controls.h"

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
