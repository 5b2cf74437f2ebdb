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
    void userVolumesOf_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("labels");  // "device=label"
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("desktop table") << QByteArray(kTable) << QStringList{"/dev/sdb1=STICK", "/dev/sdc1=DATA"}
                                       << QStringList{"/", "/home", "STICK (/media/u/USB STICK)", "/mnt/share",
                                                      "DATA (/run/media/u/DATA)"};
        // In a container the root may be an overlay; it is listed all the same.
        QTest::newRow("overlay root is listed") << QByteArray("overlay / overlay rw 0 0\nproc /proc proc rw 0 0\n")
                                                << QStringList{} << QStringList{"/"};
        QTest::newRow("later mount hides earlier")
            << QByteArray("/dev/sda1 /data ext4 rw 0 0\ntmpfs /data tmpfs rw 0 0\n/dev/sda2 / ext4 rw 0 0\n")
            << QStringList{} << QStringList{"/"};
    }

    void userVolumesOf()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, captions);
        std::map<std::string, std::string> labelOf;
        for (const QString& pair : labels)
            labelOf[pair.section(u'=', 0, 0).toStdString()] = pair.section(u'=', 1).toStdString();
        QCOMPARE(::captions(userVolumes(parseMountTable(table.toStdString()), labelOf)), captions);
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
