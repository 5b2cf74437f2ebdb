// The drive list: which volume holds a folder, and where choosing one leads.
#include "viewer/volumes.h"

#include <QTest>

using namespace poteden;

namespace {

// A desktop's volumes, sorted by root as the system gives them.
const std::vector<Volume> kVolumes{
    {"/", ""}, {"/home", ""}, {"/media/u/USB STICK", "STICK"}, {"/mnt/share", ""}, {"/run/media/u/DATA", "DATA"}};

}  // namespace

class VolumesTest : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(VolumeOf(path.toStdString(), kVolumes), std::optional<std::size_t>(volume));
    }

    // Roots with a drive letter, as another system names its volumes.
    void volumeOfDriveLetters()
    {
        const std::vector<Volume> drives{{"C:/", ""}, {"D:/", "DATA"}};
        QCOMPARE(VolumeOf("C:/Data", drives), std::optional<std::size_t>(0));
        QCOMPARE(VolumeOf("D:/", drives), std::optional<std::size_t>(1));
        QCOMPARE(VolumeOf("E:/x", drives), std::nullopt);
    }

    // Choosing a volume opens the process's current folder when it lies on that
    // volume, otherwise the volume's root.
    void folderForVolume()
    {
        QCOMPARE(FolderForVolume(kVolumes, 1, "/home/u/docs"), std::string("/home/u/docs"));
        QCOMPARE(FolderForVolume(kVolumes, 0, "/home/u/docs"), std::string("/"));
        QCOMPARE(FolderForVolume(kVolumes, 0, "/usr/share"), std::string("/usr/share"));
        QCOMPARE(FolderForVolume(kVolumes, 3, "/usr/share"), std::string("/mnt/share"));
    }
};

QTEST_GUILESS_MAIN(VolumesTest)
#include "volumes_test.moc"
