/*
 * Formats the parts of the caption clock: a weekday name from a day number, a zero-padded date and
 * time, and the caption that joins them.
 */
#include "main_window/caption_clock.h"

#include <array>
#include <cstdio>

namespace poteden {

std::string weekdayText(int dayOfWeek)
{
    // The names are only marked for translation here and are returned untranslated; the caller
    // translates them in the CaptionClock context.
    static constexpr std::array<const char*, 7> kNames{
        POTEDEN_TR_NOOP("CaptionClock", "日曜日"), POTEDEN_TR_NOOP("CaptionClock", "月曜日"),
        POTEDEN_TR_NOOP("CaptionClock", "火曜日"), POTEDEN_TR_NOOP("CaptionClock", "水曜日"),
        POTEDEN_TR_NOOP("CaptionClock", "木曜日"), POTEDEN_TR_NOOP("CaptionClock", "金曜日"),
        POTEDEN_TR_NOOP("CaptionClock", "土曜日")};
    // Wraps any int into 0 to 6, negatives included: -1 gives Saturday and 8 gives Monday.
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

std::string captionText(const std::string& title, const std::string& date, const std::string& weekday,
                        const std::string& time)
{
    return title + "  " + date + "  " + weekday + "  " + time;
}

}  // namespace poteden
