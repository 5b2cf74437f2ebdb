/*
 * Builds controls from their rows. Each maker constructs its Qt class with the row's translated
 * caption, and placeControl applies the row's name, geometry, tooltip, screen-reader name, role
 * and look. The maker then adds what its kind needs.
 */
#include "widgets/controls.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace poteden {

QString indexedName(std::string_view name, int index) { return QStringLiteral("%1_%2").arg(qs(name)).arg(index); }

void nameForScreenReaders(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    // On Linux Qt says what a combo box is by the label whose buddy it is.
    if (qobject_cast<QComboBox*>(control)) {
        // The label is made beside the combo box and hidden, so it names the box without being
        // seen; each call makes a new one.
        auto* label = new QLabel(name, control->parentWidget());
        label->setBuddy(control);
        label->hide();
    }
}

void nameScrollBars(QAbstractScrollArea* area)
{
    area->verticalScrollBar()->setAccessibleName(translated("Kit", kVerticalScrollBarName));
    area->horizontalScrollBar()->setAccessibleName(translated("Kit", kHorizontalScrollBarName));
}

Qt::Alignment textAlignment(const ControlSpec& row)
{
    // AlignRight alone becomes AlignRight|AlignVCenter, while AlignRight|AlignTop stays as the row
    // gives it.
    return (row.alignment & Qt::AlignVertical_Mask) ? row.alignment : row.alignment | Qt::AlignVCenter;
}

QPushButton* makeButton(QWidget* parent, const ControlSpec& row)
{
    auto* button = placeControl(new QPushButton(translated(textContext(row, parent), row.caption), parent), row);
    // With autoDefault off, a focused button does not become the dialog's default when it takes
    // the focus.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const ControlSpec& row)
{
    auto* label = placeControl(new QLabel(translated(textContext(row, parent), row.caption), parent), row);
    label->setAlignment(textAlignment(row));
    // Plain text keeps a caption that looks like markup from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QRadioButton* makeOption(QWidget* parent, const ControlSpec& row)
{
    return placeControl(new QRadioButton(translated(textContext(row, parent), row.caption), parent), row);
}

QLineEdit* makeTextBox(QWidget* parent, const ControlSpec& row)
{
    auto* box = placeControl(new QLineEdit(translated(textContext(row, parent), row.caption), parent), row);
    box->setAlignment(textAlignment(row));
    return box;
}

}  // namespace poteden
