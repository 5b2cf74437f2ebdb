/*
 * Turns the help program's arguments into one HelpRequest. Each argument must be either the
 * language option with a valid code, taken once, or a guide argument listed in kTopics. Anything
 * else, no guide at all, or more than one guide gives a refusal line that ends with the usage
 * text.
 */
#include "help/help_arguments.h"

namespace poteden {

namespace {

struct TopicArgument {
    const char* argument;
    HelpTopic topic;
};
constexpr TopicArgument kTopics[] = {
    {"[A]", HelpTopic::AreaWindow},
};

std::optional<HelpTopic> topicFor(const std::string& argument)
{
    for (const TopicArgument& row : kTopics) {
        if (argument == row.argument)
            return row.topic;
    }
    return std::nullopt;
}

// The array's size less its terminating null, so substr(kOptionLength) is the code after the "=":
// "--language=en" gives "en".
constexpr std::size_t kOptionLength = sizeof(kLanguageOption) - 1;

// Two or three small ASCII letters, as a language's code is written ("en").
bool isLanguageCode(const std::string& code)
{
    if (code.size() < 2 || code.size() > 3)
        return false;
    for (char c : code) {
        if (c < 'a' || c > 'z')
            return false;
    }
    return true;
}

HelpRequest refused(const std::string& what)
{
    return {std::nullopt, "poteden-help: " + what +
                              " [A] で面積・体積計算画面のそうさほうほうを表示します"
                              " (usage: poteden-help [A], the area window's guide).",
            {}};
}

}  // namespace

HelpRequest ReadHelpArguments(const std::vector<std::string>& arguments)
{
    std::vector<std::string> guides;
    std::string language;
    for (const std::string& argument : arguments) {
        // Only the first valid language option is taken. A second one, or one with a bad code such
        // as "--language=EN", is not a guide either and is refused.
        if (argument.starts_with(kLanguageOption) && language.empty() && isLanguageCode(argument.substr(kOptionLength)))
            language = argument.substr(kOptionLength);
        else if (topicFor(argument))
            guides.push_back(argument);
        else
            return refused("知らない引数です: '" + argument + "'。");
    }
    if (guides.empty())
        return refused("表示する説明の指定がありません。");
    if (guides.size() > 1)
        return refused("指定できる説明は一つだけです。");
    return {topicFor(guides.front()), {}, language};
}

}  // namespace poteden
