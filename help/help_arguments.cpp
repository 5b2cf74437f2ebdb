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

HelpRequest refused(const std::string& what)
{
    return {std::nullopt, "poteden-help: " + what +
                              " [A] で面積・体積計算画面のそうさほうほうを表示します"
                              " (usage: poteden-help [A], the area window's guide)."};
}

}  // namespace

HelpRequest ReadHelpArguments(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return refused("表示する説明の指定がありません。");
    for (const std::string& argument : arguments) {
        if (!topicFor(argument))
            return refused("知らない引数です: '" + argument + "'。");
    }
    if (arguments.size() > 1)
        return refused("指定できる説明は一つだけです。");
    return {topicFor(arguments.front()), {}};
}

}  // namespace poteden
