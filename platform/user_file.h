// A file the user keeps: the best three, the calculation history. Whatever sits at its
// path, reading it never blocks and never costs more than a small, fixed amount of
// memory, and a change either lands whole or leaves the file as it was.
//
//   UserFile file(path);
//   if (std::optional<QByteArray> bytes = file.read()) ...     // nothing: cannot be read
//   file.update([](const QByteArray& now) { return now + "entry\n"; });
//
// Promises:
//   - Only a regular file of at most kMaxBytes is read. It is opened without blocking
//     and judged on the open file (fstat), so a FIFO, a device, a folder or a link to
//     one is refused at once, and a file that grows while it is read is refused too.
//     A link is followed to a regular file; a link that leads nowhere is refused.
//     No file at all reads as empty: that is a user who has kept nothing yet.
//   - update() holds an exclusive lock for its whole read–change–write, so a change
//     made by another process meanwhile is read, never written over. The lock is
//     flock() on ".<file>.lock" beside the file: the kernel drops it with its holder,
//     so a crashed process leaves nothing that blocks the next one; the lock file is
//     never written into or removed.
//   - A file that cannot be read is never replaced. The new bytes go to a temporary
//     file in the same folder, which is flushed to disk and then renamed over the
//     file, so the file holds the old bytes or the new ones, never a mix, whatever
//     stops the write. A replaced file keeps its permissions; a new one is the
//     user's alone (0600), in a folder made for it if need be.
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

    explicit UserFile(QString path);

    const QString& path() const { return path_; }

    // The file's bytes; empty when there is no file; nothing when the file cannot be
    // read as one of ours (not a regular file, larger than kMaxBytes, unreadable).
    std::optional<QByteArray> read() const;

    // Reads the file under the lock, hands its bytes to `change` and replaces the file
    // with the bytes it returns. False, with the file as it was, when the lock is not
    // had within a few seconds, the file cannot be read, `change` returns nothing, the
    // new bytes exceed kMaxBytes, or the new file cannot be written and renamed.
    bool update(const std::function<std::optional<QByteArray>(const QByteArray& current)>& change);

private:
    QString path_;
};

}  // namespace poteden
