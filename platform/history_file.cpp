/*
 * Adapts UserFile to HistoryStore. Every read and update asks for the tail of an oversized file,
 * and storedIn turns what UserFile returns into the store's Stored form. update wraps the caller's
 * change in UserFile's callback, so the change sees the contents UserFile read for that update,
 * and its answer becomes a Replacement.
 */
#include "platform/history_file.h"

#include "platform/utf8_text.h"

#include <QStandardPaths>

namespace poteden {

namespace {

using State = HistoryStore::Stored::State;

// Unusable, and any value outside the three listed, maps to Unusable.
State stateOf(UserFile::Contents::State state)
{
    switch (state) {
    case UserFile::Contents::State::Read: return State::Read;
    case UserFile::Contents::State::TooLarge: return State::TooLarge;
    case UserFile::Contents::State::Unusable: break;
    }
    return State::Unusable;
}

HistoryStore::Stored storedIn(const UserFile::Contents& file)
{
    HistoryStore::Stored stored{stateOf(file.state), file.bytes.toStdString(), utf8(file.problem)};
    // The last part of a larger file starts somewhere in a line.
    if (stored.state == State::TooLarge) {
        const std::size_t lineEnd = stored.text.find('\n');
        stored.text.erase(0, lineEnd == std::string::npos ? stored.text.size() : lineEnd + 1);
    }
    return stored;
}

}  // namespace

QString userHistoryFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/poteden/history.txt");
}

HistoryFile::HistoryFile(QString fileName, Clock now) : file_(std::move(fileName)), now_(std::move(now)) {}

HistoryStore::Stored HistoryFile::read() { return storedIn(file_.read(UserFile::Large::Tail)); }

HistoryStore::Saved HistoryFile::update(const Change& change)
{
    const UserFile::Outcome outcome = file_.update(
        [&](const UserFile::Contents& current) -> std::optional<UserFile::Replacement> {
            const std::optional<Next> next = change(storedIn(current));
            // No Next means the change wants nothing written, and the callback passes that on.
            if (!next)
                return std::nullopt;
            QString asideSuffix;
            // Only a change that sets the history aside gets a suffix, built as ".bad-" plus
            // now_() in yyyyMMdd-HHmmss form; otherwise the suffix stays empty.
            if (next->setAside)
                asideSuffix = QStringLiteral(".bad-") + now_().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            return UserFile::Replacement(QByteArray::fromStdString(next->text), asideSuffix);
        },
        UserFile::Large::Tail);
    // The problem and the set-aside name come back as UTF-8, and the found state is mapped the
    // same way as a read's.
    return {outcome.saved, stateOf(outcome.found), utf8(outcome.problem), utf8(outcome.setAsideAs)};
}

std::string HistoryFile::place() const { return utf8(file_.path()); }

}  // namespace poteden
