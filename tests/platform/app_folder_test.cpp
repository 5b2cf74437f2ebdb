#include "platform/app_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class AppFolderTest : public QObject {
    Q_OBJECT

private slots:
    void findApplicationFile_data();
    void findApplicationFile();
    void findHelpProgram_data();
    void findHelpProgram();
};

void AppFolderTest::findApplicationFile_data()
{
    QTest::addColumn<QString>("programFolder");  // inside a temporary root
    QTest::addColumn<QStringList>("files");      // files to make, relative to the root
    QTest::addColumn<QStringList>("folders");    // folders to make
    QTest::addColumn<QString>("expected");       // relative to the root; empty: not found
    QTest::newRow("beside the built program") << u"build"_s << QStringList{u"build/Readme.txt"_s} << QStringList{}
                                              << u"build/Readme.txt"_s;
    QTest::newRow("in the installation's data folder")
        << u"usr/bin"_s << QStringList{u"usr/share/poteden/Readme.txt"_s} << QStringList{}
        << u"usr/share/poteden/Readme.txt"_s;
    QTest::newRow("beside the program comes first")
        << u"usr/bin"_s << QStringList{u"usr/bin/Readme.txt"_s, u"usr/share/poteden/Readme.txt"_s}
        << QStringList{} << u"usr/bin/Readme.txt"_s;
    QTest::newRow("missing") << u"build"_s << QStringList{} << QStringList{u"build"_s} << QString();
    QTest::newRow("a folder of that name is no read-me")
        << u"build"_s << QStringList{} << QStringList{u"build/Readme.txt"_s} << QString();
}

void AppFolderTest::findApplicationFile()
{
    QFETCH(QString, programFolder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    QVERIFY(dir.mkpath(programFolder));
    for (const QString& folder : folders)
        QVERIFY(dir.mkpath(folder));
    for (const QString& file : files) {
        QVERIFY(dir.mkpath(QFileInfo(file).path()));
        QFile f(dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    const QString found = poteden::findApplicationFile(u"Readme.txt"_s, dir.filePath(programFolder));
    QCOMPARE(found, expected.isEmpty() ? QString() : QDir::cleanPath(dir.filePath(expected)));
    // The folder of the program's own files is where the read-me was found.
    QCOMPARE(poteden::applicationFilesFolder(dir.filePath(programFolder)),
             QDir::cleanPath(dir.filePath(expected.isEmpty() ? programFolder : QFileInfo(expected).path())));
}

// Where an installation keeps its programs, relative to its prefix.
const QString kBin = QStringLiteral(INSTALL_BINDIR);
const QString kHelpProgram = QStringLiteral(INSTALL_HELP_PROGRAM);

void AppFolderTest::findHelpProgram_data()
{
    QTest::addColumn<QString>("programFolder");  // inside a temporary root
    QTest::addColumn<QString>("made");           // relative to the root
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<bool>("found");
    QTest::newRow("installed") << kBin << kHelpProgram << false << true;
    QTest::newRow("beside the program in a build folder") << u"build"_s << u"build/poteden-help"_s << false << false;
    QTest::newRow("in the build folder's own tree")
        << u"build"_s << u"build/help/poteden-help"_s << false << false;
    QTest::newRow("a folder of that name is no program") << kBin << kHelpProgram << true << false;
    QTest::newRow("nothing installed") << kBin << QString() << false << false;
}

void AppFolderTest::findHelpProgram()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, made);
    QFETCH(bool, asFolder);
    QFETCH(bool, found);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    QVERIFY(dir.mkpath(programFolder));
    if (!made.isEmpty()) {
        QVERIFY(dir.mkpath(asFolder ? made : QFileInfo(made).path()));
        QFile f(dir.filePath(made));
        QVERIFY(asFolder || f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(poteden::findHelpProgram(dir.filePath(programFolder)),
             found ? QDir::cleanPath(dir.filePath(made)) : QString());
}

QTEST_GUILESS_MAIN(AppFolderTest)
#include "app_folder_test.moc"
