#include "widgets/translated.h"

#include <QCoreApplication>
#include <QWidget>

namespace poteden {

QString translated(const char* context, const char* text)
{
    return text ? QCoreApplication::translate(context, text) : QString();
}

const char* textContext(const QWidget* widget)
{
    return widget ? widget->window()->metaObject()->className() : "";
}

}  // namespace poteden
