// What a core hands back for the window to show: message boxes in order, and a beep.
// Cores never open a dialog themselves.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace poteden {

// An argument of a composed text: a name, a path or a number, shown as it is, or a
// word of the core's own (a reason), marked in the notice's context like the template
// and looked up before it goes in.
struct NoticeArg {
    NoticeArg(std::string text) : text(std::move(text)) {}
    NoticeArg(const char* text) : text(text) {}

    std::string text;
    bool isWord = false;
};

// `marked`, a text marked for translation (engine/text_marks.h), as an argument.
inline NoticeArg word(const char* marked)
{
    NoticeArg arg(marked);
    arg.isWord = true;
    return arg;
}

// `text` with %1 … %9 replaced by args[0] … args[8] in one pass, so a %n an argument
// brings along (a folder may be named "100%1") stays as it is. A %n with no argument,
// or %0, stays as well.
inline std::string withArgs(const std::string& text, const std::vector<NoticeArg>& args)
{
    if (args.empty())
        return text;
    std::string filled;
    filled.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                filled += args[n].text;
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

// One modal message box with an OK button. An empty title means the application title.
// Its texts are marked for translation in `context` (engine/text_marks.h), where the
// kit looks them up when it shows the box; none: they are shown as they are.
// A text the core composes is a marked template, "%1 を開けません: %2", whose `args`
// (a name, a path, a reason) go in after the lookup, so the template is translated
// apart from them and can put them where its language wants them; an argument that
// is a word of the core is looked up in the same context on its own.
struct Notice {
    std::string text;
    std::string title;
    const char* context = nullptr;
    std::vector<NoticeArg> args = {};

    // The text as shown before any translation: `text` with its arguments in place.
    std::string shownText() const { return withArgs(text, args); }

    // The same box: it says the same, wherever its texts are looked up.
    bool operator==(const Notice& other) const
    {
        return shownText() == other.shownText() && title == other.title;
    }
};

// A box about a file the user keeps: `marked`, then on a line of its own where the
// file is and, when known, what went wrong there ("…\n/home/u/file: 理由").
inline Notice fileNotice(const std::string& marked, const std::string& place, const std::string& problem,
                         std::string title, const char* context)
{
    return Notice{marked + "\n" + place + (problem.empty() ? "" : ": " + problem), std::move(title), context};
}

}  // namespace poteden
