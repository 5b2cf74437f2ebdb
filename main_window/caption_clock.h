// The window caption's clock: "ぽてこ電卓２  yyyy/mm/dd  曜日  hh:nn:ss".
// The weekday is taken once, when the window loads; the date and time follow the clock.
#pragma once

#include "engine/text_marks.h"

#include <string>

namespace poteden {

// The context its words are marked in.
inline constexpr char kCaptionClockTexts[] = "CaptionClock";

struct ClockReading {
    int year, month, day;
    int hour, minute, second;  // hour 0 to 23
};

// dayOfWeek: 0 Sunday to 6 Saturday. Gives "日曜日" to "土曜日".
std::string weekdayText(int dayOfWeek);

std::string dateText(const ClockReading& now);  // "yyyy/mm/dd"
std::string timeText(const ClockReading& now);  // "hh:nn:ss"

// The caption, two blanks at each joint; `title` is the program's name in the user's
// language (applicationTitle()).
std::string captionText(const std::string& title, const std::string& date, const std::string& weekday,
                        const std::string& time);

}  // namespace poteden
