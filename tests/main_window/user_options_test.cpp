// The calculator's options kept in the real settings file, under the test's own
// configuration folder ($XDG_CONFIG_HOME): chosen in the menu, read back at the next
// start, the best three beside them untouched; a damaged section gives the defaults;
// the kept place used only while a screen still shows it.
#include "main_window/form_main.h"
#include "main_window/user_options.h"
#include "platform/settings_file.h"
#include "widgets/app_setup.h"
#include "widgets/window_frames.h"
#include "tests/common/box_answerer.h"
#include "tests/common/settings_folder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace poteden;
using namespace Qt::StringLiterals;

namespace {

// Top-left of the window's outer frame as frames::frameOf reads it; every place in these tests is
// a frame place, the same kind that moveFrame sets.
placement::Spot frameTopLeft(const QWidget& window) { return frames::frameOf(&window).topLeft(); }
// Turns a Spot into a QPoint so that QCOMPARE can compare it and print it when it fails.
QPoint q(placement::Spot spot) { return {spot.x, spot.y}; }

// Builds a main window from the given options and settings section, shows it, and gives null if it
// is never exposed, so each caller checks the result with QVERIFY first.
std::unique_ptr<FormMain> shown(const UserOptions& options, SettingsSection* settings = nullptr)
{
    FormMain::Services services;
    services.options = options;
    services.settings = settings;
    auto form = std::make_unique<FormMain>(services);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

}  // namespace

class UserOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setupApplication();
        // Without this, Qt would end the application when the test closes its last form, and the
        // test functions that come after it would not run.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    // Runs before each test function, so every test starts with no settings file of its own.
    void init() { QDir(storeFolder()).removeRecursively(); }

    void keptAndReadAtTheNextStart()
    {
        putFile(kBestThree);
        SettingsFile section(kOptionsSection);
        std::unique_ptr<FormMain> form = shown(readUserOptions(section).options, &section);
        QVERIFY(form);
        {
            // The block limits the answerer to these three triggers.
            BoxAnswerer boxes;
            for (const char* item : {"mnuLaptopKeys", "mnuOpenWhereClosed", "mnuEnglish"})
                form->findChild<QAction*>(QString::fromLatin1(item))->trigger();
            QCOMPARE(boxes.seen().size(), 1);  // the language applies at the next start
        }
        // Moving the frame 40 and 30 pixels from where it opened makes the kept place differ from
        // the one it started at.
        const placement::Spot place{frameTopLeft(*form).x + 40, frameTopLeft(*form).y + 30};
        frames::moveFrame(form.get(), place);
        // The move may land later, so QTRY retries until the frame reports the new place.
        QTRY_COMPARE(q(frameTopLeft(*form)), q(place));
        form->close();
        // The form is destroyed before the file is read, so everything written at close is already
        // on disk.
        form.reset();

        QVERIFY2(fileBytes().startsWith(kBestThree), fileBytes().constData());
        // A fresh section reads the file again, as the next start of the program would.
        SettingsFile again(kOptionsSection);
        const OptionsRead read = readUserOptions(again);
        QCOMPARE(read.problem, QString());
        QVERIFY(read.options.laptopKeys);
        QVERIFY(read.options.openWhereClosed);
        QCOMPARE(read.options.language, InterfaceLanguage::English);
        QVERIFY(read.options.place);
        QCOMPARE(q(*read.options.place), q(place));

        // The next start: where it stood, with the laptop keys, English chosen.
        form = shown(read.options, &again);
        QVERIFY(form);
        QCOMPARE(q(frameTopLeft(*form)), q(place));
        QVERIFY(form->findChild<QAction*>(u"mnuLaptopKeys"_s)->isChecked());
        QVERIFY(form->findChild<QAction*>(u"mnuEnglish"_s)->isChecked());
        // A key press on the focused widget must reach the engine, which shows that the keys work
        // after a start with these options.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(QString::fromStdString(form->engine().mainLine()), u"7"_s);
    }

    // Turned off, the place is kept no more: the next start opens at the design place.
    void placeKeptOnlyWhileTheItemIsOn()
    {
        SettingsFile section(kOptionsSection);
        UserOptions options;
        options.openWhereClosed = true;
        options.place = placement::Spot{50, 60};
        std::unique_ptr<FormMain> form = shown(options, &section);
        QVERIFY(form);
        // The item starts on here, so this trigger turns it off before the window is moved.
        form->findChild<QAction*>(u"mnuOpenWhereClosed"_s)->trigger();
        frames::moveFrame(form.get(), {70, 80});
        QTRY_COMPARE(q(frameTopLeft(*form)), QPoint(70, 80));
        form->close();
        const OptionsRead read = readUserOptions(section);
        QVERIFY(!read.options.openWhereClosed);
        QVERIFY(!read.options.place);
    }

    void damagedSectionGivesTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("unreadable");
        // Each value in this row is of a kind the reader cannot use, such as "maybe" for a flag or
        // "abc" for a position.
        QTest::newRow("values of no kind") << kBestThree + "[OPTIONS]\nLaptopKeys=maybe\nOpenWhereClosed=2\n"
                                                           "Left=abc\nTop=10\nLanguage=fr\n"
                                         << false;
        // This row has an unclosed quote, bytes that are not valid UTF-8 and an empty value.
        QTest::newRow("broken lines") << kBestThree + "[OPTIONS]\nLaptopKeys=\"tr\nLeft=\xFF\xFE\nTop=\n"
                                      << false;
        // No file bytes are written in this row: a directory is made at the file's path, so the
        // file cannot be read at all.
        QTest::newRow("a folder where the file should be") << QByteArray() << true;
    }

    void damagedSectionGivesTheDefaults()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, unreadable);
        if (unreadable)
            QVERIFY(QDir().mkpath(storeFile()));
        else
            putFile(file);

        SettingsFile section(kOptionsSection);
        const OptionsRead read = readUserOptions(section);
        // Every row must report a problem and give the defaults: everything off, no kept place,
        // and Japanese.
        QVERIFY(!read.problem.isEmpty());
        QVERIFY(!read.options.laptopKeys);
        QVERIFY(!read.options.openWhereClosed);
        QVERIFY(!read.options.place);
        QCOMPARE(read.options.language, InterfaceLanguage::Japanese);

        // A change to a file that could not be read is refused, and the user is told.
        std::unique_ptr<FormMain> form = shown(read.options, &section);
        QVERIFY(form);
        BoxAnswerer boxes;
        form->findChild<QAction*>(u"mnuLaptopKeys"_s)->trigger();
        // Only the unreadable row shows a box; in the other rows the change is taken without a
        // word, and the best three must still head the file.
        QCOMPARE(boxes.seen().size(), unreadable ? 1 : 0);
        if (unreadable)
            QVERIFY(QFileInfo(storeFile()).isDir());
        else
            QVERIFY(fileBytes().startsWith(kBestThree));
    }

    void placeKeptOrRefused_data()
    {
        QTest::addColumn<bool>("itemOn");
        QTest::addColumn<QPoint>("fromScreen");  // the kept place, from the screen's top-left
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the screen") << true << QPoint(30, 40) << true;
        QTest::newRow("item off") << false << QPoint(30, 40) << false;
        QTest::newRow("right of every screen") << true << QPoint(5000, 40) << false;
        QTest::newRow("above every screen") << true << QPoint(30, -900) << false;
    }

    void placeKeptOrRefused()
    {
        QFETCH(bool, itemOn);
        QFETCH(QPoint, fromScreen);
        QFETCH(bool, kept);
        // A form with default options and no section gives the design place, which is the place
        // expected whenever the kept one is refused.
        const std::unique_ptr<FormMain> designed = shown({});
        QVERIFY(designed);
        const QPoint designPlace = q(frameTopLeft(*designed));

        const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        // The offsets are counted from the primary screen's available area, so that "on the
        // screen" holds wherever that screen starts.
        const QPoint stored = screen + fromScreen;
        UserOptions options;
        options.openWhereClosed = itemOn;
        options.place = placement::Spot{stored.x(), stored.y()};
        const std::unique_ptr<FormMain> form = shown(options);
        QVERIFY(form);
        QCOMPARE(q(frameTopLeft(*form)), kept ? stored : designPlace);
    }
};

QTEST_MAIN(UserOptionsTest)
#include "user_options_test.moc"
