// Why a file the program keeps or reads cannot be used, in words for the user: the
// part after the path in "<path>: <why>". Written in one place, so every box that
// reports a file says the same thing about the same trouble.
#pragma once

#include <QString>

#include <sys/types.h>

namespace poteden {

// What sits at a path instead of a regular file: a folder, a FIFO, a device, a socket.
QString notAFileProblem(mode_t mode);

// A link whose target does not exist.
QString danglingLinkProblem();

// A regular file of `size` bytes, more than the `limit` it may have.
QString tooLargeProblem(qint64 size, qint64 limit);

// A regular file that may not be written, which the user made read-only.
QString readOnlyProblem();

// A file another program holds locked, or changed while it was read.
QString busyProblem();
QString changingProblem();

// A failed system call, from its errno.
QString systemProblem(int error);

}  // namespace poteden
