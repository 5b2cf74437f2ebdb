// The viewer's window icon: a page of text with a small landscape picture on it,
// drawn at the sizes a title bar and a task switcher ask for.
#pragma once

#include <QIcon>

namespace poteden {

QIcon viewerIcon();

}  // namespace poteden
