// A file the user keeps: the best three, the calculation history. Whatever sits at its
// path, reading it never blocks and never costs more than a small, fixed amount of
// memory, and a change either lands whole or leaves the file as it was.
//
//   UserFile file(path);
//   const UserFile::Contents now = file.read();      // now.state, now.bytes, now.problem
//   file.update([](const UserFile::Contents& now) { return now.bytes + "entry\n"; });
//
// Promises:
//   - Only a regular file of at most kMaxBytes is read whole. It is opened without
//     blocking and judged on the open file (fstat), so a FIFO, a device, a folder or a
//     link to one is refused at once, and a file that grows while it is read is
//     refused too. A link is followed to a regular file; a link that leads nowhere is
//     refused. No file at all reads as empty: that is a user who has kept nothing yet.
//     A larger regular file is read, when asked for (Large::Tail), as its last
//     kMaxBytes only. Whatever cannot be read comes with the reason, in words for the
//     user (platform/file_problem.h).
//   - update() holds an exclusive lock for its whole read–change–write, so a change
//     made by another process meanwhile is read, never written over. The lock is
//     flock() on ".<file>.lock" beside the file: the kernel drops it with its holder,
//     so a crashed process leaves nothing that blocks the next one; the lock file is
//     never written into or removed.
//   - A file that cannot be read is never replaced. The new bytes go to a temporary
//     file "<file>.saving-XXXXXX" in the same folder, which is flushed to disk and
//     then renamed over the file, so the file holds the old bytes or the new ones,
//     never a mix, whatever stops the write. A replaced file keeps its permissions; a
//     new one is the user's alone (0600), in a folder made for it if need be.
//   - A write that was killed leaves its temporary file behind; the next update()
//     removes such leftovers under the lock, where no save of ours is writing one:
//     only regular files of this user named "<file>.saving-" and six letters or
//     digits, beside the file. Nothing else is ever removed.
//   - A file that is the program's alone may be set aside by a change: renamed, under
//     the lock, to "<file><suffix>" beside it (with "-2", "-3" ... added while that
//     name is taken, so nothing is written over), and a new file takes its place. The
//     old file is never deleted.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace poteden {

class UserFile {
public:
    // Far above anything the program keeps, far below what would hurt to read.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // How a regular file larger than kMaxBytes is taken: refused unread, or read as
    // its last kMaxBytes.
    enum class Large { Refused, Tail };

    struct Contents {
        enum class State {
            Read,      // `bytes` holds the whole file; empty when there is no file
            TooLarge,  // a regular file over kMaxBytes; `bytes` is its last kMaxBytes with Large::Tail
            Unusable,  // nothing there can be read as a file of ours; `bytes` is empty
        };
        State state = State::Read;
        QByteArray bytes;
        QString problem;  // TooLarge, Unusable: why, for the user
    };

    // What a change hands back: the file's new bytes and, to set the file aside first,
    // the suffix of its new name.
    struct Replacement {
        Replacement(QByteArray newBytes, QString suffix = {}) : bytes(std::move(newBytes)), asideSuffix(std::move(suffix)) {}
        QByteArray bytes;
        QString asideSuffix;
    };
    using Change = std::function<std::optional<Replacement>(const Contents& now)>;

    struct Outcome {
        bool saved = false;
        // What the file was when the change was tried; Unusable also when its folder or
        // the way to it is.
        Contents::State found = Contents::State::Read;
        QString problem;     // why nothing was saved; empty when the change returned nothing
        QString setAsideAs;  // the old file's new path, when it was set aside
    };

    explicit UserFile(QString path);

    const QString& path() const { return path_; }

    Contents read(Large large = Large::Refused) const;

    // Reads the file under the lock, hands it to `change` and replaces the file with
    // the bytes it returns. Nothing is saved, and the file stays as it was, when the
    // lock is not had within a few seconds, the file cannot be read (`change` is not
    // called; a file over the cap reaches it only with Large::Tail), `change` returns
    // nothing, the new bytes exceed kMaxBytes, or the new file cannot be written and
    // renamed. A file set aside stays set aside even when the new file then fails.
    Outcome update(const Change& change, Large large = Large::Refused);

private:
    QString path_;
};

}  // namespace poteden
