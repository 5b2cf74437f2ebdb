/*
 * Makes a folder and every missing parent first, by recursing on the part before its last slash,
 * each with mode 0700.
 */
#include "platform/private_folders.h"

#include <cerrno>

#include <sys/stat.h>

namespace poteden {

bool makePrivateFolders(const QByteArray& folder)
{
    struct stat st {};
    if (folder.isEmpty())
        return false;
    if (::stat(folder.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const qsizetype slash = folder.lastIndexOf('/');
    // A slash at index 0, as in "/a", stops the recursion, so "/" itself is never made.
    if (slash > 0 && !makePrivateFolders(folder.left(slash)))
        return false;
    // EEXIST still succeeds when a folder appeared there after the stat.
    return ::mkdir(folder.constData(), 0700) == 0
           || (errno == EEXIST && ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode));
}

}  // namespace poteden
