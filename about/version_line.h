// The version line of the version window, built from the version number and
// release date that CMake writes into app_info.h. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

namespace poteden {

// "Ver " + version + " (" + yyyy年mm月dd日 + ")", UTF-8, from a release date
// written yyyy-mm-dd. Month and day are padded to two digits and the year to
// four, so "2026-1-5" still reads 2026年01月05日. A date that is not three
// numbers with a month of 1 to 12 and a day of 1 to 31 is shown as given; an
// empty date leaves out the parentheses. The version number is always shown.
std::string VersionLine(std::string_view version, std::string_view releaseDate);

}  // namespace poteden
