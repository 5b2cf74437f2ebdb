// Which platform the program asks Qt for, from what the desktop offers, and the
// arguments QApplication is then made with.
#include "platform/display_choice.h"

#include <QTest>

using namespace poteden;

// Tests how ChooseDisplay turns four facts about the desktop into a Qt platform name and a problem
// line, and how ApplicationArguments puts that platform into QApplication's arguments.
class DisplayChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("waylandPlatform");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("install");  // a word of the problem line; empty: no problem
        // An empty platform means the program asks Qt for none and leaves the user's choice as it
        // is.
        QTest::newRow("the user's choice stands") << true << true << true << true << "" << "";
        QTest::newRow("X11 session") << false << true << false << false << "xcb" << "";
        // When both X11 and Wayland answer, X11 is chosen.
        QTest::newRow("Wayland session with XWayland") << false << true << true << true << "xcb" << "";
        QTest::newRow("stale DISPLAY in a Wayland session") << false << false << true << true << "wayland" << "";
        // Without XWayland or Qt's Wayland support no platform is chosen, and the problem names
        // the package to install and mentions XWayland.
        QTest::newRow("Wayland without XWayland and Qt's Wayland")
            << false << false << true << false << "" << "qt6-wayland";
        QTest::newRow("nothing answers") << false << false << false << true << "" << "X11";
    }

    void choice()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, x11);
        QFETCH(bool, wayland);
        QFETCH(bool, waylandPlatform);
        QFETCH(QString, platform);
        QFETCH(QString, install);
        const DisplayChoice choice = ChooseDisplay({chosen, x11, wayland, waylandPlatform});
        QCOMPARE(QString::fromStdString(choice.platform), platform);
        const QString problem = QString::fromStdString(choice.problem);
        // An empty install word means there must be no problem. Contains with an empty word always
        // passes, so the next check matters only when a word is given.
        QCOMPARE(problem.isEmpty(), install.isEmpty());
        QVERIFY(problem.contains(install));
        QVERIFY(!problem.contains('\n'));
        if (install == "qt6-wayland")
            QVERIFY(problem.contains("XWayland"));
    }

    void platformGoesAfterTheProgramName()
    {
        char program[] = "poteden", other[] = "-style", value[] = "Fusion";
        char* argv[] = {program, other, value, nullptr};
        ApplicationArguments arguments(3, argv, "xcb");
        // The count is the three given arguments plus the two inserted after the program name, and
        // the array ends with a null at index count, like argv.
        QCOMPARE(arguments.count, 5);
        QStringList seen;
        for (int i = 0; i < arguments.count; ++i)
            seen << arguments.values()[i];
        QCOMPARE(seen, (QStringList{"poteden", "-platform", "xcb", "-style", "Fusion"}));
        QCOMPARE(arguments.values()[5], nullptr);

        // An empty platform leaves the arguments as they were given.
        ApplicationArguments unchanged(3, argv, "");
        QCOMPARE(unchanged.count, 3);
        QCOMPARE(QString(unchanged.values()[2]), QStringLiteral("Fusion"));
    }
};

QTEST_GUILESS_MAIN(DisplayChoiceTest)
#include "display_choice_test.moc"
