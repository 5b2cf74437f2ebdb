// What the help program is asked to show, read from its command line. The program
// that starts it passes a single argument naming one guide: "[A]", the area
// window's operating guide, as the area window's help menu passes it, and, when its
// interface is not in Japanese, "--language=<code>" before it ("--language=en"), so
// the guide is shown in the caller's language rather than the system's. Anything
// else is refused with one line for standard error, which says what is known.
//
//   HelpRequest request = ReadHelpArguments({argv + 1, argv + argc});
//   if (!request.topic) { print(request.problem); return kUsageError; }
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace poteden {

// The guides there are, each asked for by its own argument.
enum class HelpTopic { AreaWindow };

struct HelpRequest {
    std::optional<HelpTopic> topic;  // the guide to show
    std::string problem;             // when there is none: the line that says why
    std::string language;            // the caller's language ("en"); empty: Japanese
};

// The option that passes the caller's language, followed by its code.
inline constexpr char kLanguageOption[] = "--language=";

// `arguments` without the program's own name.
HelpRequest ReadHelpArguments(const std::vector<std::string>& arguments);

}  // namespace poteden
