#include "main_window/caption_clock.h"

#include <array>
#include <cstdio>

namespace poteden {

std::string weekdayText(int dayOfWeek)
{
    static constexpr std::array<const char*, 7> kNames{"日曜日", "月曜日", "火曜日", "水曜日",
                                                       "木曜日", "金曜日", "土曜日"};
    return kNames[static_cast<std::size_t>(((dayOfWeek % 7) + 7) % 7)];
}

std::string dateText(const ClockReading& now)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", now.year, now.month, now.day);
    return text;
}

std::string timeText(const ClockReading& now)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text;
}

std::string captionText(const std::string& date, const std::string& weekday, const std::string& time)
{
    return "ぽてこ電卓２  " + date + "  " + weekday + "  " + time;
}

}  // namespace poteden
