// The drive list of a system without drive letters: the mounted volumes a user
// would call drives. The root file system, disks and partitions, network shares
// and removable media (also under /run/media) are listed with their labels; the
// kernel's own file systems (proc, sysfs, cgroups, devpts, tmpfs...), snap and
// other squashfs images, system mounts under /boot, /dev, /proc, /run and /sys,
// and bind mounts of part of an already listed volume are not.
//
// The rules work on the table's text and the labels as given; reading them from the
// system is platform/volume_sources.h's.
//
//   UserVolumes(ParseMounts(readMountTable()), readVolumeLabels())
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace poteden {

struct MountEntry {
    std::string device;
    std::string mountPoint;
    std::string fileSystem;
};

// The lines of a mount table in the /proc/self/mounts form; "\040" and the like
// in names are decoded.
std::vector<MountEntry> ParseMounts(std::string_view table);

struct Volume {
    std::string root;   // the mount point
    std::string label;  // may be empty

    // "/" alone, or "label (/media/u/stick)".
    std::string caption() const;
    bool operator==(const Volume&) const = default;
};

// The volumes of `mounts` a user would recognise, sorted by root ("/" first).
// `labels` maps a device path to its volume label.
std::vector<Volume> UserVolumes(const std::vector<MountEntry>& mounts,
                                const std::map<std::string, std::string>& labels = {});

// The index of the volume that holds `path`: the one with the longest root above it.
std::optional<std::size_t> VolumeOf(std::string_view path, const std::vector<Volume>& volumes);

// Where the folder list goes when volume `chosen` is picked: the process's current
// folder when it lies on that volume, otherwise the volume's root.
std::string FolderForVolume(const std::vector<Volume>& volumes, std::size_t chosen, std::string_view currentFolder);

}  // namespace poteden
