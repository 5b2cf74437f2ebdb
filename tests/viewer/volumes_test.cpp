// The drive list: which mounts a user would call drives, and where choosing one leads.
#include "viewer/volumes.h"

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

class VolumesTest : public QObject {
    Q_OBJECT

private slots:
    void userVolumes()
    {
        const std::vector<Volume> volumes =
            UserVolumes(ParseMounts(kTable), {{"/dev/sdb1", "STICK"}, {"/dev/sdc1", "DATA"}});
        QCOMPARE(captions(volumes), (QStringList{"/", "/home", "STICK (/media/u/USB STICK)", "/mnt/share",
                                                 "DATA (/run/media/u/DATA)"}));
    }

    // In a container the root may be an overlay; it is listed all the same.
    void overlayRootIsListed()
    {
        const auto volumes = UserVolumes(ParseMounts("overlay / overlay rw 0 0\nproc /proc proc rw 0 0\n"));
        QCOMPARE(captions(volumes), QStringList{"/"});
    }

    // A later mount on the same point hides the earlier one.
    void laterMountHidesEarlier()
    {
        const auto volumes = UserVolumes(ParseMounts("/dev/sda1 /data ext4 rw 0 0\ntmpfs /data tmpfs rw 0 0\n"
                                                     "/dev/sda2 / ext4 rw 0 0\n"));
        QCOMPARE(captions(volumes), QStringList{"/"});
    }

    void volumeOf_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("volume");
        QTest::newRow("root") << "/" << 0;
        QTest::newRow("under the root only") << "/usr/bin" << 0;
        QTest::newRow("the deepest mount wins") << "/home/u/docs" << 1;
        QTest::newRow("a name that only starts like a mount") << "/homework" << 0;
        QTest::newRow("a mount point itself") << "/mnt/share" << 3;
    }

    void volumeOf()
    {
        QFETCH(QString, path);
        QFETCH(int, volume);
        const auto volumes = UserVolumes(ParseMounts(kTable));
        QCOMPARE(VolumeOf(path.toStdString(), volumes), std::optional<std::size_t>(volume));
    }

    // Choosing a volume opens the process's current folder when it lies on that
    // volume, otherwise the volume's root.
    void folderForVolume()
    {
        const auto volumes = UserVolumes(ParseMounts(kTable));
        QCOMPARE(FolderForVolume(volumes, 1, "/home/u/docs"), std::string("/home/u/docs"));
        QCOMPARE(FolderForVolume(volumes, 0, "/home/u/docs"), std::string("/"));
        QCOMPARE(FolderForVolume(volumes, 0, "/usr/share"), std::string("/usr/share"));
        QCOMPARE(FolderForVolume(volumes, 3, "/usr/share"), std::string("/mnt/share"));
    }

    // The system's own table always has a root.
    void systemTableHasRoot()
    {
        const auto volumes = UserVolumes(ParseMounts(readMountTable()), readVolumeLabels());
        QVERIFY(!volumes.empty());
        QCOMPARE(volumes.front().root, std::string("/"));
    }
};

QTEST_GUILESS_MAIN(VolumesTest)
#include "volumes_test.moc"
