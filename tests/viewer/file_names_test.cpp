// Names in the viewer's lists: full paths, the two modes' patterns, the folder chain.
#include "viewer/file_names.h"

#include <QTest>

using namespace poteden;

namespace {

// Turns the std::string results of the functions under test into QString so they compare against
// the QString columns of the data tables.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    // FullPath puts a separator between folder and name only when the folder does not already end
    // in one, so "/" and "/media/usb/" get none.
    void fullPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("at the root: no second separator") << "/" << "/memo.txt";
        QTest::newRow("in a folder: one inserted") << "/home/data" << "/home/data/memo.txt";
        QTest::newRow("a folder already ending in one") << "/media/usb/" << "/media/usb/memo.txt";
    }

    void fullPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(q(FullPath(folder.toStdString(), "memo.txt")), path);
    }

    // Each name is checked against both mode patterns. The extension must end the name, and
    // letters match in either case, so memo.txt.bak and photo.jpeg match neither while photo.JPG
    // is a picture.
    void patterns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("picture");
        QTest::newRow("text") << "memo.txt" << true << false;
        QTest::newRow("list and log") << "a.lst" << true << false;
        QTest::newRow("log in capitals") << "SYSTEM.LOG" << true << false;
        QTest::newRow("picture in capitals") << "photo.JPG" << false << true;
        QTest::newRow("bitmap and icon") << "icon.Ico" << false << true;
        QTest::newRow("two dots") << "archive.tar.txt" << true << false;
        QTest::newRow("extension only as a prefix") << "memo.txt.bak" << false << false;
        QTest::newRow("no extension") << "README" << false << false;
        QTest::newRow("jpeg is not jpg") << "photo.jpeg" << false << false;
        // The part before the extension may be empty, so ".txt" is a text file.
        QTest::newRow("name that is only the extension") << ".txt" << true << false;
        QTest::newRow("Japanese name") << "日本語.txt" << true << false;
    }

    void patterns()
    {
        QFETCH(QString, name);
        QFETCH(bool, text);
        QFETCH(bool, picture);
        QCOMPARE(MatchesPattern(name.toStdString(), kTextPattern), text);
        QCOMPARE(MatchesPattern(name.toStdString(), kPicturePattern), picture);
    }

    void masks_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("question mark is one character") << "a?c" << "abc" << true;
        QTest::newRow("question mark is not none") << "a?c" << "ac" << false;
        QTest::newRow("star may be empty") << "a*c" << "ac" << true;
        QTest::newRow("star backs up") << "*ab*ab" << "xabyabab" << true;
        QTest::newRow("question mark is one Japanese character") << "?.txt" << "あ.txt" << true;
        QTest::newRow("question mark is not one byte of it") << "???.txt" << "あ.txt" << false;
        QTest::newRow("a star in the name is matched by the mask's star") << "*.txt" << "*x.txt" << true;
        QTest::newRow("a star in the name is no wildcard") << "a*.txt" << "a*b.txt" << true;
        QTest::newRow("a name's star against a letter of the mask") << "ab.txt" << "a*.txt" << false;
        QTest::newRow("letters fold, Japanese is matched as it is") << "日本*.TXT" << "日本語.txt" << true;
        // Masks are separated by semicolons and empty ones are skipped; a pattern holding no mask
        // at all matches no name.
        QTest::newRow("empty masks between separators") << ";;*.txt;" << "a.txt" << true;
        QTest::newRow("an empty pattern matches nothing") << "" << "a.txt" << false;
    }

    void masks()
    {
        QFETCH(QString, mask);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(MatchesPattern(name.toStdString(), mask.toStdString()), matches);
    }

    // FolderChain gives the root first, with its full path as its name, then one row per component
    // below it. Empty components from doubled or trailing separators are dropped.
    void folderChain_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("rows");  // name=path
        QTest::newRow("root itself") << "/" << "/" << QStringList{"/=/"};
        QTest::newRow("down from the root") << "/" << "/home/u"
                                            << QStringList{"/=/", "home=/home", "u=/home/u"};
        QTest::newRow("from a volume's mount point")
            << "/media/usb" << "/media/usb/photos" << QStringList{"/media/usb=/media/usb", "photos=/media/usb/photos"};
        QTest::newRow("doubled separators") << "/" << "/a//b/" << QStringList{"/=/", "a=/a", "b=/a/b"};
        // "/media/usb2" begins with the root's text but is not inside it, so matching goes by
        // whole components and only the root row is given.
        QTest::newRow("a folder off the volume") << "/media/usb" << "/media/usb2/x" << QStringList{"/media/usb=/media/usb"};
        QTest::newRow("a root with a drive letter") << "C:/" << "C:/Data/x" << QStringList{"C:/=C:/", "Data=C:/Data", "x=C:/Data/x"};
    }

    void folderChain()
    {
        QFETCH(QString, root);
        QFETCH(QString, folder);
        QFETCH(QStringList, rows);
        QStringList chain;
        for (const FolderLink& link : FolderChain(root.toStdString(), folder.toStdString()))
            chain << q(link.name) + '=' + q(link.path);
        QCOMPARE(chain, rows);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, enough for these functions, which need no
// widgets.
QTEST_GUILESS_MAIN(FileNamesTest)
#include "file_names_test.moc"
