// The drive list of Linux: the mounted volumes a user would call drives, from the
// process's mount table and the volume labels udev links under /dev/disk/by-label.
// The root file system, disks and partitions, network shares and removable media
// (also under /run/media) are listed with their labels; the kernel's own file systems
// (proc, sysfs, cgroups, devpts, tmpfs...), snap and other squashfs images, system
// mounts under /boot, /dev, /proc, /run and /sys, and bind mounts of part of an
// already listed volume are not. Reading them never touches the volumes themselves,
// so an unplugged or hung network share cannot stall the list.
//
//   userVolumes(parseMountTable(readMountTable()), readVolumeLabels())
#pragma once

#include "viewer/volumes.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace poteden {

struct MountEntry {
    std::string device;
    std::string mountPoint;
    std::string fileSystem;
};

// /proc/self/mounts as it reads; empty when it cannot be read.
std::string readMountTable();

// The lines of a mount table in the /proc/self/mounts form; "\040" and the like
// in names are decoded.
std::vector<MountEntry> parseMountTable(std::string_view table);

// Each labelled device (its real path, "/dev/sdb1") with its label, the "\x20" and
// the like of udev's link names decoded.
std::map<std::string, std::string> readVolumeLabels();

// The volumes of `mounts` a user would recognise, sorted by root ("/" first).
// `labels` maps a device path to its volume label.
std::vector<Volume> userVolumes(const std::vector<MountEntry>& mounts,
                                const std::map<std::string, std::string>& labels = {});

}  // namespace poteden
