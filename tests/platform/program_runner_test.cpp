// Programs run and watched to their end: the runner returns at once, and reports
// once, later, whether the program ran and exited with status 0.
#include "platform/program_starter.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class ProgramRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void ends_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("exit status 0") << u"sh"_s << QStringList{u"-c"_s, u"exit 0"_s} << true;
        QTest::newRow("exit status 3, as xdg-open with no handler")
            << u"sh"_s << QStringList{u"-c"_s, u"exit 3"_s} << false;
        QTest::newRow("killed") << u"sh"_s << QStringList{u"-c"_s, u"kill -9 $$"_s} << false;
        QTest::newRow("no such program") << u"poteden-no-such-program"_s << QStringList{} << false;
        // Succeeds only when the argument arrives whole, with nothing a shell would split or run.
        QTest::newRow("an argument a shell would split")
            << u"sh"_s << QStringList{u"-c"_s, uR"(test "$1" = 'a b; $(x) *')"_s, u"sh"_s, u"a b; $(x) *"_s} << true;
    }

    void ends()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, succeeded);
        QList<bool> reports;
        poteden::watchedRunner()(program, arguments, [&reports](bool ok) { reports << ok; });
        QCOMPARE(reports.size(), 0);
        QTRY_COMPARE(reports.size(), 1);
        QCOMPARE(reports.front(), succeeded);
        // Its process is gone once it has reported, and nothing reports twice.
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
        QCOMPARE(reports.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ProgramRunnerTest)
#include "program_runner_test.moc"
