#include "platform/history_file.h"

#include "platform/utf8_text.h"

#include <QStandardPaths>

namespace poteden {

QString userHistoryFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/poteden/history.txt");
}

HistoryFile::HistoryFile(QString fileName) : file_(std::move(fileName)) {}

std::optional<std::string> HistoryFile::read()
{
    const std::optional<QByteArray> bytes = file_.read();
    if (!bytes)
        return std::nullopt;
    return bytes->toStdString();
}

bool HistoryFile::update(const Change& change)
{
    return file_.update([&change](const QByteArray& current) -> std::optional<QByteArray> {
        const std::optional<std::string> next = change(current.toStdString());
        if (!next)
            return std::nullopt;
        return QByteArray::fromStdString(*next);
    });
}

std::string HistoryFile::place() const { return utf8(file_.path()); }

}  // namespace poteden
