// Folders the program makes for one user's files (the lock, the kept files): each
// missing folder on the way is made with mode 0700, so nobody else can look in or
// put anything there.
#pragma once

#include <QByteArray>

namespace poteden {

// Makes `folder` and its missing parents. True when `folder` is a folder afterwards,
// whoever made it; a caller that needs it private checks that on the open folder.
bool makePrivateFolders(const QByteArray& folder);

}  // namespace poteden
