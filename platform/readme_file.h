// Finds the program's read-me, "Readme.txt": beside the program file in a build,
// or in the documentation folder of the installation the program runs from.
#pragma once

#include <QString>

namespace poteden {

// The read-me's absolute path, or an empty text when there is none.
QString findReadme(const QString& programFolder);

}  // namespace poteden
