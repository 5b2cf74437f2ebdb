// The help program's command line: "[A]" alone asks for the area window's guide, in
// the language a "--language=" before it names; anything else is refused with one
// line that names the program and says what it takes.
#include "help/help_arguments.h"

#include <QTest>

using namespace poteden;

// Qt's test runner feeds each row added in arguments_data into one run of arguments, matched by
// the "_data" suffix.
class HelpArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("named");  // a word the refusal must hold, or the language asked for
        QTest::newRow("the area window's guide") << QStringList{"[A]"} << true << "";
        QTest::newRow("in the caller's language") << QStringList{"--language=en", "[A]"} << true << "en";
        QTest::newRow("a language alone") << QStringList{"--language=en"} << false << "[A]";
        // Only the second "--language=" is a repeat, so it is the argument the refusal must quote.
        QTest::newRow("two languages") << QStringList{"--language=en", "--language=ja", "[A]"} << false
                                       << "'--language=ja'";
        QTest::newRow("no language code") << QStringList{"--language=", "[A]"} << false << "'--language='";
        QTest::newRow("a code that is no code") << QStringList{"--language=../x", "[A]"} << false
                                                << "'--language=../x'";
        QTest::newRow("nothing") << QStringList{} << false << "[A]";
        QTest::newRow("another guide") << QStringList{"[B]"} << false << "'[B]'";
        QTest::newRow("without brackets") << QStringList{"A"} << false << "'A'";
        QTest::newRow("an option") << QStringList{"--help"} << false << "'--help'";
        // For rows whose "named" value is "[A]", the usage text alone already holds it, so these
        // rows check only the refusal's prefix, usage text and single line.
        QTest::newRow("twice") << QStringList{"[A]", "[A]"} << false << "[A]";
        QTest::newRow("and more") << QStringList{"[A]", "x"} << false << "'x'";
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QFETCH(QString, named);
        // ReadHelpArguments takes standard strings, so each QString is converted before the call.
        std::vector<std::string> texts;
        for (const QString& argument : arguments)
            texts.push_back(argument.toStdString());
        const HelpRequest request = ReadHelpArguments(texts);
        // A request counts as accepted exactly when it carries a topic; every refused row must
        // leave the topic empty.
        QCOMPARE(request.topic.has_value(), accepted);
        if (accepted) {
            QCOMPARE(*request.topic, HelpTopic::AreaWindow);
            // With no "--language=", the language stays empty, as the first row expects.
            QCOMPARE(QString::fromStdString(request.language), named);
            QVERIFY(request.problem.empty());
            return;
        }
        const QString problem = QString::fromStdString(request.problem);
        // Every refusal starts with the program name, quotes or names the argument it refuses,
        // ends with the usage text, and holds no line break.
        QVERIFY2(problem.startsWith("poteden-help: "), qPrintable(problem));
        QVERIFY2(problem.contains(named) && problem.contains("usage: poteden-help [A]"), qPrintable(problem));
        QVERIFY(!problem.contains('\n'));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is enough because no widget is
// built here.
QTEST_GUILESS_MAIN(HelpArgumentsTest)
#include "help_arguments_test.moc"
