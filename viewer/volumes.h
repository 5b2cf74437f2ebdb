// The drive list: the volumes a user would call drives, each a root folder with
// perhaps a label, and where choosing one leads. Which mounts of the system are such
// volumes is the system's to say (ViewerFileSystem::volumes, viewer_file_system.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace poteden {

struct Volume {
    std::string root;   // the mount point
    std::string label;  // may be empty

    // "/" alone, or "label (/media/u/stick)".
    std::string caption() const;
    bool operator==(const Volume&) const = default;
};

// The index of the volume that holds `path`: the one with the longest root above it.
std::optional<std::size_t> VolumeOf(std::string_view path, const std::vector<Volume>& volumes);

// Where the folder list goes when volume `chosen` is picked: the process's current
// folder when it lies on that volume, otherwise the volume's root.
std::string FolderForVolume(const std::vector<Volume>& volumes, std::size_t chosen, std::string_view currentFolder);

}  // namespace poteden
