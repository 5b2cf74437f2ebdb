// What a window asks of the desktop: a file or an address opened by the desktop's
// handler for it, a program started. Windows take these as plain functions; main()
// hands them the real adapters (desktop_open.h, program_starter.h) and tests hand
// them their own, which watch what would be opened or started.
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

}  // namespace poteden
