#include "widgets/message_box.h"

#include "widgets/app_setup.h"
#include "widgets/controls.h"

#include <QMessageBox>

namespace poteden {

namespace {

QMessageBox::StandardButton run(QWidget* parent, const QString& text, const QString& title,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                BoxIcon icon = BoxIcon::None)
{
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title.isEmpty() ? applicationTitle() : title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setObjectName(QStringLiteral("messageBox"));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void showMessage(QWidget* parent, const QString& text, const QString& title, BoxIcon icon)
{
    run(parent, text, title, QMessageBox::Ok, QMessageBox::Ok, icon);
}

void showNotices(QWidget* parent, const std::vector<Notice>& notices)
{
    for (const Notice& n : notices)
        showMessage(parent, QString::fromStdString(n.text), QString::fromStdString(n.title));
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return run(parent, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace poteden
