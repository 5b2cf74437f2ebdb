// What a window asks of the desktop: a file or an address opened by the desktop's
// handler for it, a program started, or run and watched to its end. Windows take
// these as plain functions; main() hands them the real adapters (desktop_open.h,
// program_starter.h) and tests hand them their own, which watch what would be
// opened or started and answer as they are told.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace poteden {

// Hands `url` to the desktop; false when the desktop could not open it.
using Opener = std::function<bool(const QUrl& url)>;

// Starts `program` with `arguments` without waiting for it; false when it could not
// be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// Starts `program` with `arguments` and returns at once. When it has ended, `ended`
// is called once, on the thread that asked: true when it exited with status 0,
// false when it could not be started, failed or was killed.
using ProgramRunner = std::function<void(const QString& program, const QStringList& arguments,
                                         std::function<void(bool succeeded)> ended)>;

// Hands the local file `path` to the desktop's handler for it and returns at once.
// Later, on the thread that asked, `done` learns whether a handler took it: false
// means the user sees nothing of the file.
using FileOpener = std::function<void(const QString& path, std::function<void(bool opened)> done)>;

}  // namespace poteden
