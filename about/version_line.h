// The version line of the version window, built from the version number and
// release date that CMake writes into app_info.h. Plain C++, no Qt.
#pragma once

#include "engine/text_marks.h"

#include <string>
#include <string_view>

namespace poteden {

// The context the date's form is marked in (engine/text_marks.h), and the form:
// %1 the year, %2 the month, %3 the day, as the window shows them.
inline constexpr char kVersionTexts[] = "VersionLine";
inline constexpr char kDateForm[] = POTEDEN_TR_NOOP("VersionLine", "%1年%2月%3日");

// "Ver " + version + " (" + yyyy年mm月dd日 + ")", UTF-8, from a release date
// written yyyy-mm-dd; `dateForm` writes the date in another language's form. Month and day are padded to two digits and the year to
// four, so "2026-1-5" still reads 2026年01月05日. A date that is not three
// numbers with a month of 1 to 12 and a day of 1 to 31 is shown as given; an
// empty date leaves out the parentheses. The version number is always shown.
std::string VersionLine(std::string_view version, std::string_view releaseDate,
                        const std::string& dateForm = kDateForm);

}  // namespace poteden
