#include "utilities/number_answers.h"

#include "engine/numeric_text.h"
#include "engine/text_marks.h"

#include <cstdint>

namespace poteden {

Notice InputRefusal()
{
    return {POTEDEN_TR_NOOP("NumberAnswers", "正しい数字を入れてね"), POTEDEN_TR_NOOP("NumberAnswers", "入力エラー"),
            kNumberTexts};
}

std::string DecToBin(std::int32_t n)
{
    if (n == 0)
        return "0";
    auto bits = static_cast<std::uint32_t>(n);
    std::string digits;
    while (bits > 0) {
        digits.insert(digits.begin(), bits % 2 == 0 ? '0' : '1');
        bits /= 2;
    }
    return digits;
}

bool IsLeapYear(std::int32_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

namespace {

// Every conversion throws CalcFailure on a text that is not a number or a value
// that leaves the 32-bit range; each of them is a refusal.
template <class Answer>
SubAnswer refusingFailures(Answer answer)
{
    try {
        return answer();
    } catch (const CalcFailure&) {
        return std::nullopt;
    }
}

}  // namespace

SubAnswer BinaryAnswer(std::string_view text)
{
    return refusingFailures([text]() -> SubAnswer { return DecToBin(RoundToWhole(TextToNumber(text), 32)); });
}

SubAnswer OctalAnswer(std::string_view text)
{
    return refusingFailures([text]() -> SubAnswer { return OctText(text); });
}

SubAnswer HexAnswer(std::string_view text)
{
    return refusingFailures([text]() -> SubAnswer { return HexText(text); });
}

SubAnswer PrimeAnswer(std::string_view text, DivisorSearch search)
{
    return refusingFailures([text, search]() -> SubAnswer {
        const double value = TextToNumber(text);
        if (value == 0.0 || value == 1.0)
            return std::nullopt;
        // The bound is rounded from the halved value, not halved from the rounded one:
        // 5 gives 2.5 and so 2, 4.6 gives 2.3 and so 2.
        const std::int32_t bound = RoundToWhole(value / 2, 32);
        const std::int32_t n = RoundToWhole(value, 32);
        return search(n, bound) ? POTEDEN_TR_NOOP("NumberAnswers", "これは素数じゃないよ")
                                 : POTEDEN_TR_NOOP("NumberAnswers", "これは素数だよ");
    });
}

SubAnswer LeapYearAnswer(std::string_view text)
{
    return refusingFailures([text]() -> SubAnswer {
        const double value = TextToNumber(text);
        if (value == 0.0)
            return std::nullopt;
        return IsLeapYear(RoundToWhole(value, 32)) ? POTEDEN_TR_NOOP("NumberAnswers", "その年はうるう年だぜ！")
                                                   : POTEDEN_TR_NOOP("NumberAnswers", "その年はうるう年じゃない！");
    });
}

}  // namespace poteden
