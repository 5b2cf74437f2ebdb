// The rows of the viewer's file list: file names as the folder holds them (bytes),
// shown decoded. A new listing replaces every row at once, so a folder of 100,000
// files costs one reset of the view, not one insertion a file.
#pragma once

#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

namespace poteden {

// A name or path of the file system (bytes) as the viewer's lists and boxes show it.
QString shownName(std::string_view name);

class FileListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setNames(std::vector<std::string> names);
    // The name of `row` as the folder holds it.
    const std::string& name(int row) const { return names_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<std::string> names_;
};

}  // namespace poteden
