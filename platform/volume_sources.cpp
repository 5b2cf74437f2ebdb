/*
 * Lists the mounted volumes a user would browse, each with its disk label when it has one.
 * readMountTable() returns the raw text of the process's mount table, and parseMountTable() turns
 * it into entries with escapes undone. readVolumeLabels() maps device paths to labels through
 * udev's by-label links. userVolumes() then keeps the last mount on each point, drops pseudo and
 * system mounts and bind mounts of a volume already listed, and pairs each remaining mount point
 * with its device's label.
 */
#include "platform/volume_sources.h"

#include "viewer/file_names.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string_view>

namespace poteden {

namespace {

// Hexadecimal escapes of udev's link names ("\x20" is a blank).
std::string unescapeHex(std::string_view name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A four-character escape such as "\x41" becomes the one byte it names; any text that is
        // not exactly two hex digits after "\x" is copied unchanged.
        if (name.substr(i, 2) == "\\x" && i + 3 < name.size()) {
            const std::string hex(name.substr(i + 2, 2));
            char* end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2) {
                out += static_cast<char>(value);
                // Skips the 'x' and both digits here; the loop's own ++i skips the backslash.
                i += 3;
                continue;
            }
        }
        out += name[i];
    }
    return out;
}

// File system types that hold no user files; their mounts are never listed unless mounted on "/".
constexpr std::array<std::string_view, 30> kPseudoFileSystems{
    "proc",      "sysfs",       "cgroup",      "cgroup2",       "devtmpfs",   "devpts",
    "tmpfs",     "ramfs",       "securityfs",  "debugfs",       "tracefs",    "pstore",
    "bpf",       "mqueue",      "hugetlbfs",   "configfs",      "fusectl",    "autofs",
    "binfmt_misc", "rpc_pipefs", "nsfs",       "efivarfs",      "squashfs",   "overlay",
    "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "fuse.snapfuse", "selinuxfs", "rootfs"};

// Real file systems whose source is no device node.
constexpr std::array<std::string_view, 10> kSourcelessFileSystems{
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "fuse.rclone", "zfs", "9p", "virtiofs"};

// Mounts under these folders are hidden, except those under /run/media, where removable media are
// mounted.
constexpr std::array<std::string_view, 9> kSystemFolders{
    "/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/snap", "/var/lib/snapd", "/var/lib/docker"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isUserMount(const MountEntry& entry)
{
    // The root is always listed, even when its type is one of the pseudo file systems (for example
    // an overlay root in a container).
    if (entry.mountPoint == "/")
        return true;
    if (contains(kPseudoFileSystems, entry.fileSystem))
        return false;
    const bool removable = IsUnder(entry.mountPoint, "/run/media");
    for (std::string_view folder : kSystemFolders) {
        if (IsUnder(entry.mountPoint, folder) && !removable)
            return false;
    }
    // What is left must come from a device node or be a networked or pooled file system, so a
    // mount of "/run/media/u/STICK" from /dev/sdb1 is kept, while a tmpfs was already dropped as a
    // pseudo file system.
    return entry.device.rfind("/dev/", 0) == 0 || contains(kSourcelessFileSystems, entry.fileSystem);
}

// Octal escapes of the mount table ("\040" is a blank).
std::string unescapeOctal(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                // Three octal digits make one byte: "\040" gives (0<<6)|(4<<3)|0 = 32, a blank.
                out += static_cast<char>(((digits[0] - '0') << 6) | ((digits[1] - '0') << 3) | (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

}  // namespace

std::string readMountTable()
{
    std::ifstream file("/proc/self/mounts");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<MountEntry> parseMountTable(std::string_view table)
{
    std::vector<MountEntry> mounts;
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, fileSystem;
        // Only the first three fields matter; a line with fewer is skipped. The type is taken as
        // it stands, without unescaping.
        if (fields >> device >> mountPoint >> fileSystem)
            mounts.push_back({unescapeOctal(device), unescapeOctal(mountPoint), fileSystem});
    }
    return mounts;
}

std::map<std::string, std::string> readVolumeLabels()
{
    std::map<std::string, std::string> labels;
    const std::string folder = "/dev/disk/by-label";
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return labels;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        char device[PATH_MAX];
        // Keys are resolved device paths, so they match the device field of a mount entry; a link
        // that cannot be resolved is left out.
        if (::realpath((folder + "/" + name).c_str(), device))
            labels[device] = unescapeHex(name);
    }
    return labels;
}

std::vector<Volume> userVolumes(const std::vector<MountEntry>& mounts, const std::map<std::string, std::string>& labels)
{
    // A later mount on the same point hides the earlier one.
    std::vector<MountEntry> visible;
    for (const MountEntry& entry : mounts) {
        // Removing the earlier entry and pushing the new one keeps only the last mount per point.
        std::erase_if(visible, [&](const MountEntry& seen) { return seen.mountPoint == entry.mountPoint; });
        visible.push_back(entry);
    }
    std::vector<MountEntry> chosen;
    std::copy_if(visible.begin(), visible.end(), std::back_inserter(chosen), isUserMount);
    // Sorting by path puts a mount point before any mount below it, because a parent path is a
    // prefix of its children; the bind-mount check below relies on that order.
    std::sort(chosen.begin(), chosen.end(),
              [](const MountEntry& a, const MountEntry& b) { return a.mountPoint < b.mountPoint; });

    std::vector<Volume> volumes;
    std::vector<const MountEntry*> kept;
    for (const MountEntry& entry : chosen) {
        // The same device again below a listed volume is a bind mount of part of it
        // (a container's /etc/hosts, for one): reachable already, and maybe no folder.
        const bool bound = std::any_of(kept.begin(), kept.end(), [&](const MountEntry* listed) {
            return listed->device == entry.device && IsUnder(entry.mountPoint, listed->mountPoint);
        });
        if (bound)
            continue;
        // Holds pointers into `chosen`, which stays unchanged for the rest of the loop.
        kept.push_back(&entry);
        const auto label = labels.find(entry.device);
        volumes.push_back({entry.mountPoint, label == labels.end() ? std::string() : label->second});
    }
    return volumes;
}

}  // namespace poteden
