/*
 * Keeps the listed names as raw bytes and decodes each one only when a view asks for its display
 * text.
 */
#include "viewer/file_list_model.h"

#include <QFile>

namespace poteden {

QString shownName(std::string_view name)
{
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

void FileListModel::setNames(std::vector<std::string> names)
{
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    // Rows past the end give an empty variant instead of reaching name(), whose at() would throw.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return shownName(name(index.row()));
}

}  // namespace poteden
