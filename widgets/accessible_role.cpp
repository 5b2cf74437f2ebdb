#include "widgets/accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>
#include <mutex>

namespace poteden {

namespace {

constexpr char kRoleProperty[] = "poteden_accessibleRole";

QAccessibleInterface* interfaceWithRole(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void setAccessibleRole(QWidget* control, QAccessible::Role role)
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(interfaceWithRole); });
    control->setProperty(kRoleProperty, static_cast<int>(role));
    // While a screen reader listens, making the control may already have made Qt's
    // interface for it; that one goes, and the next question gets the role.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace poteden
