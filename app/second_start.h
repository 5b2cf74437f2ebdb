// The start-up check the program makes before it builds a window: the one place that
// joins the single-instance lock and a message box, so no window library links the lock.
#pragma once

#include "platform/single_instance.h"

namespace poteden {

// 0 when this process may go on. When another instance runs, shows
// "既に起動されています" (title "起動エラー") and returns the exit status to end with.
// A lock that cannot be made at all does not stop the calculator from starting; one
// line on standard error says why there is no check.
int refuseSecondInstance(SingleInstance& instance);

}  // namespace poteden
