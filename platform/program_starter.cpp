#include "platform/program_starter.h"

#include <QProcess>

namespace poteden {

ProgramStarter detachedStarter()
{
    return [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

}  // namespace poteden
