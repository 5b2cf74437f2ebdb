/*
 * Finds the volume that holds a path by its longest matching root, and picks where the folder list
 * goes when a volume is chosen.
 */
#include "viewer/volumes.h"

#include "viewer/file_names.h"

namespace poteden {

std::string Volume::caption() const { return label.empty() ? root : label + " (" + root + ")"; }

std::optional<std::size_t> VolumeOf(std::string_view path, const std::vector<Volume>& volumes)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        // With roots "/" and "/media/u/stick", a path on the stick matches both, and the longer
        // root wins.
        if (IsUnder(path, volumes[i].root) && (!best || volumes[i].root.size() > volumes[*best].root.size()))
            best = i;
    }
    return best;
}

std::string FolderForVolume(const std::vector<Volume>& volumes, std::size_t chosen, std::string_view currentFolder)
{
    if (VolumeOf(currentFolder, volumes) == chosen)
        return std::string(currentFolder);
    return volumes.at(chosen).root;
}

}  // namespace poteden
