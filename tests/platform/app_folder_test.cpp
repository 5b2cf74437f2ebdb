/*
 * Tests the search for the read-me and the help program, starting from the folder a program runs
 * from. find_data describes each case as files and folders to make under a temporary root, plus
 * the path the search should return. find builds that tree in a fresh QTemporaryDir, runs the
 * search on the program folder and compares the result with the cleaned absolute form of the
 * expected path, or a null QString when nothing should be found. For the read-me it also checks
 * that applicationFilesFolder names the folder the read-me came from.
 */
#include "platform/app_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Where an installation keeps its programs, relative to its prefix.
const QString kBin = QStringLiteral(INSTALL_BINDIR);
// Used both as a file to make and as the expected result, so it is read as a path relative to the
// temporary root, like kBin.
const QString kHelpProgram = QStringLiteral(INSTALL_HELP_PROGRAM);

const QString kReadme = u"Readme.txt"_s;
const QString kHelp = u"help program"_s;

}  // namespace

class AppFolderTest : public QObject {
    Q_OBJECT

private slots:
    void find_data();
    void find();
};

void AppFolderTest::find_data()
{
    QTest::addColumn<QString>("sought");         // the read-me or the help program
    QTest::addColumn<QString>("programFolder");  // inside a temporary root
    QTest::addColumn<QStringList>("files");      // files to make, relative to the root
    QTest::addColumn<QStringList>("folders");    // folders to make
    QTest::addColumn<QString>("expected");       // relative to the root; empty: not found
    QTest::newRow("read-me beside the built program")
        << kReadme << u"build"_s << QStringList{u"build/Readme.txt"_s} << QStringList{} << u"build/Readme.txt"_s;
    QTest::newRow("read-me in the installation's data folder")
        << kReadme << u"usr/bin"_s << QStringList{u"usr/share/poteden/Readme.txt"_s} << QStringList{}
        << u"usr/share/poteden/Readme.txt"_s;
    QTest::newRow("read-me beside the program comes first")
        << kReadme << u"usr/bin"_s << QStringList{u"usr/bin/Readme.txt"_s, u"usr/share/poteden/Readme.txt"_s}
        << QStringList{} << u"usr/bin/Readme.txt"_s;
    QTest::newRow("read-me missing") << kReadme << u"build"_s << QStringList{} << QStringList{} << QString();
    // Only a file counts: a folder named Readme.txt beside the program gives no result.
    QTest::newRow("a folder of that name is no read-me")
        << kReadme << u"build"_s << QStringList{} << QStringList{u"build/Readme.txt"_s} << QString();

    QTest::newRow("help program installed") << kHelp << kBin << QStringList{kHelpProgram} << QStringList{}
                                            << kHelpProgram;
    // The help program is found only at its installed place under kBin, so a copy beside a
    // build-folder program is not found.
    QTest::newRow("help program beside the program in a build folder")
        << kHelp << u"build"_s << QStringList{u"build/poteden-help"_s} << QStringList{} << QString();
    QTest::newRow("help program in the build folder's own tree")
        << kHelp << u"build"_s << QStringList{u"build/help/poteden-help"_s} << QStringList{} << QString();
    QTest::newRow("a folder of that name is no help program")
        << kHelp << kBin << QStringList{} << QStringList{kHelpProgram} << QString();
    QTest::newRow("help program not installed") << kHelp << kBin << QStringList{} << QStringList{} << QString();
}

void AppFolderTest::find()
{
    QFETCH(QString, sought);
    QFETCH(QString, programFolder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    // Appending to the fetched copy makes sure the program folder exists even in rows that make no
    // files in it, such as "read-me missing".
    for (const QString& folder : folders << programFolder)
        QVERIFY(dir.mkpath(folder));
    for (const QString& file : files) {
        // Parent folders come first, since opening for writing creates only the file itself, and
        // it does so empty.
        QVERIFY(dir.mkpath(QFileInfo(file).path()));
        QFile f(dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    // The search is given the folder's absolute path, not a program file inside it.
    const QString program = dir.filePath(programFolder);
    const QString found = sought == kReadme ? poteden::findApplicationFile(kReadme, program)
                                            : poteden::findHelpProgram(program);
    // When the read-me is missing, applicationFilesFolder falls back to the program folder itself.
    QCOMPARE(found, expected.isEmpty() ? QString() : QDir::cleanPath(dir.filePath(expected)));
    // The folder of the program's own files is where the read-me was found.
    if (sought == kReadme)
        QCOMPARE(poteden::applicationFilesFolder(program),
                 QDir::cleanPath(dir.filePath(expected.isEmpty() ? programFolder : QFileInfo(expected).path())));
}

QTEST_GUILESS_MAIN(AppFolderTest)
#include "app_folder_test.moc"
