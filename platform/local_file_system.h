// The viewer's file system on this computer: the drives of the mount table
// (volume_sources.h), folders read in one pass (folder_entries.h), regular files
// opened without blocking (regular_file.h), and code page 932 as the system's code
// page for texts that are not UTF-8 (text_decoding.h). It holds nothing, so any
// thread may use it.
#pragma once

#include "viewer/viewer_file_system.h"

namespace poteden {

class LocalFileSystem : public ViewerFileSystem {
public:
    std::vector<Volume> volumes() override;
    std::optional<FolderEntries> readFolder(const std::string& folder, std::errc& why) override;
    std::unique_ptr<ReadableFile> openFile(const std::string& path) override;
    std::string decode(std::string_view bytes, TextEncoding encoding) override;
};

}  // namespace poteden
