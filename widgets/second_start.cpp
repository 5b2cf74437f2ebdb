#include "widgets/second_start.h"

#include "widgets/message_box.h"

namespace poteden {

int refuseSecondInstance(SingleInstance& instance)
{
    if (instance.claim() != SingleInstance::Claim::AlreadyRunning)
        return 0;
    showMessage(nullptr, QString::fromUtf8("既に起動されています"), QString::fromUtf8("起動エラー"));
    return 1;
}

}  // namespace poteden
