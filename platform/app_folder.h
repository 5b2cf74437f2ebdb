// The application folder: where the program's own files are found. A program run
// from its build folder finds its read-me beside itself; an installed one also
// looks in the data folder of the installation it runs from (for /usr/bin/poteden
// that is /usr/share/poteden). The help program of the area window is a program of
// the installation alone, in its library folder for programs
// (/usr/libexec/poteden/poteden-help beside /usr/bin/poteden).
#pragma once

#include <QString>
#include <QStringList>

namespace poteden {

// The folder that holds the program file.
QString applicationFolder();

// Where the program's files are looked for, in order: `programFolder` itself,
// then the installed data folder relative to it.
QStringList applicationFolders(const QString& programFolder = applicationFolder());

// The first of those folders that holds the program's own files (its read-me):
// the build folder for a program run from its build, the data folder for an
// installed one. The program's folder when neither does.
QString applicationFilesFolder(const QString& programFolder = applicationFolder());

// The absolute path of the first regular file called `name` in those folders,
// or an empty text when there is none (a folder of that name does not count).
QString findApplicationFile(const QString& name, const QString& programFolder = applicationFolder());

// The absolute path of the installed help program that belongs to the program in
// `programFolder`, or an empty text when there is no such regular file (as in a
// build folder, where nothing is installed).
QString findHelpProgram(const QString& programFolder = applicationFolder());

}  // namespace poteden
