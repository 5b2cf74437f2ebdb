/*
 * Maps the lock's three claim results onto an exit status: acquired and unavailable both return 0,
 * the latter after a warning, and only an already running instance shows the message and returns
 * 1.
 */
#include "app/second_start.h"

#include "widgets/message_box.h"

#include <QCoreApplication>

namespace poteden {

int refuseSecondInstance(SingleInstance& instance)
{
    switch (instance.claim()) {
    case SingleInstance::Claim::Acquired:
        return 0;
    case SingleInstance::Claim::Unavailable:
        warnOnStandardError("二重起動を確かめられないまま起動します", instance.problem(),
                            "Starting without the check for another running calculator.");
        return 0;
    case SingleInstance::Claim::AlreadyRunning:
        break;
    }
    showMessage(nullptr, QCoreApplication::translate("Kit", "既に起動されています"),
                QCoreApplication::translate("Kit", "起動エラー"));
    return 1;
}

}  // namespace poteden
