// Where the drive list comes from on Linux: the process's mount table and the
// volume labels udev links under /dev/disk/by-label. Reading them never touches the
// volumes themselves, so an unplugged or hung network share cannot stall the list.
#pragma once

#include <map>
#include <string>

namespace poteden {

// /proc/self/mounts as it reads; empty when it cannot be read.
std::string readMountTable();

// Each labelled device (its real path, "/dev/sdb1") with its label, the "\x20" and
// the like of udev's link names decoded.
std::map<std::string, std::string> readVolumeLabels();

}  // namespace poteden
