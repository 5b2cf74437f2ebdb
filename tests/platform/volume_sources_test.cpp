// The drive list of Linux: which mounts a user would call drives.
#include "platform/local_file_system.h"
#include "platform/volume_sources.h"

#include <QTest>

using namespace poteden;

namespace {

// A desktop's table, with what a container and snaps add to it.
constexpr char kTable[] =
    "sysfs /sys sysfs rw 0 0\n"
    "proc /proc proc rw 0 0\n"
    "udev /dev devtmpfs rw 0 0\n"
    "tmpfs /run tmpfs rw 0 0\n"
    "/dev/sda2 / ext4 rw 0 0\n"
    "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
    "/dev/loop3 /snap/core22/1380 squashfs ro 0 0\n"
    "/dev/sda1 /boot/efi vfat rw 0 0\n"
    "tmpfs /run/user/1000 tmpfs rw 0 0\n"
    "/dev/sdb1 /media/u/USB\\040STICK vfat rw 0 0\n"
    "/dev/sdc1 /run/media/u/DATA ext4 rw 0 0\n"
    "server:/share /mnt/share nfs4 rw 0 0\n"
    "/dev/sda2 /etc/hosts ext4 rw 0 0\n"
    "tmpfs /tmp tmpfs rw 0 0\n"
    "/dev/sda3 /home ext4 rw 0 0\n"
    "overlay /var/lib/docker/overlay2/x/merged overlay rw 0 0\n";

QStringList captions(const std::vector<Volume>& volumes)
{
    QStringList list;
    for (const Volume& v : volumes)
        list << QString::fromStdString(v.caption());
    return list;
}

}  // namespace

class VolumeSourcesTest : public QObject {
    Q_OBJECT

private slots:
    void desktopTable()
    {
        const std::vector<Volume> volumes =
            userVolumes(parseMountTable(kTable), {{"/dev/sdb1", "STICK"}, {"/dev/sdc1", "DATA"}});
        QCOMPARE(captions(volumes), (QStringList{"/", "/home", "STICK (/media/u/USB STICK)", "/mnt/share",
                                                 "DATA (/run/media/u/DATA)"}));
    }

    // In a container the root may be an overlay; it is listed all the same.
    void overlayRootIsListed()
    {
        const auto volumes = userVolumes(parseMountTable("overlay / overlay rw 0 0\nproc /proc proc rw 0 0\n"));
        QCOMPARE(captions(volumes), QStringList{"/"});
    }

    // A later mount on the same point hides the earlier one.
    void laterMountHidesEarlier()
    {
        const auto volumes = userVolumes(parseMountTable("/dev/sda1 /data ext4 rw 0 0\ntmpfs /data tmpfs rw 0 0\n"
                                                         "/dev/sda2 / ext4 rw 0 0\n"));
        QCOMPARE(captions(volumes), QStringList{"/"});
    }

    // The system's own table, as the viewer is handed it, always has a root.
    void systemTableHasRoot()
    {
        const auto volumes = LocalFileSystem().volumes();
        QVERIFY(!volumes.empty());
        QCOMPARE(volumes.front().root, std::string("/"));
    }
};

QTEST_GUILESS_MAIN(VolumeSourcesTest)
#include "volume_sources_test.moc"
