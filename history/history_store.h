// Where the calculation history is kept between starts: its saved text as a whole
// (history/history_text.h). platform/history_file.h keeps it in the user's data
// folder; tests give a store of their own.
//
// The saved history is the program's alone, so a change may set it aside: keep it
// whole under a new name beside it, never deleted, and start a new one in its place.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace poteden {

class HistoryStore {
public:
    // What is stored now.
    struct Stored {
        enum class State {
            Read,      // `text` is the saved text; empty when nothing is saved yet
            TooLarge,  // larger than a saved history may be: `text` is its newest part,
                       // from the start of a line
            Unusable,  // nothing there can be read or saved (not a file, no access)
        };
        State state = State::Read;
        std::string text;
        std::string problem;  // TooLarge, Unusable: why, in words for the user
    };

    // What a change stores: the new text and whether the saved history is first set
    // aside, so that `text` starts a new one.
    struct Next {
        std::string text;
        bool setAside = false;
    };
    using Change = std::function<std::optional<Next>(const Stored& now)>;

    struct Saved {
        bool saved = false;
        Stored::State found = Stored::State::Read;  // what the change found, or would have
        std::string problem;                       // why nothing was saved
        std::string setAsideAs;                    // where the old history now is, once set aside
    };

    virtual ~HistoryStore() = default;

    // What is stored, without waiting for it.
    virtual Stored read() = 0;

    // One save, shut off from every other: reads the history as it is stored now,
    // hands it to `change` and stores what `change` returns in one step that lands
    // whole or not at all. Not saved when the history is Unusable (then `change` is
    // not called and it is left as it is), `change` returned nothing, the new text
    // could not be written, or the history could not be set aside. A history set
    // aside stays so even when the new text then fails.
    virtual Saved update(const Change& change) = 0;

    // Where the history is kept, as the user would look for it: a file name.
    virtual std::string place() const = 0;
};

}  // namespace poteden
