#include "widgets/second_start.h"
#include "platform/utf8_text.h"

#include "widgets/message_box.h"

namespace poteden {

int refuseSecondInstance(SingleInstance& instance)
{
    if (instance.claim() != SingleInstance::Claim::AlreadyRunning)
        return 0;
    showMessage(nullptr, qs("既に起動されています"), qs("起動エラー"));
    return 1;
}

}  // namespace poteden
