/*
 * Checks how a Notice fills its template text from its argument list. Each row gives a template,
 * its arguments and the text expected on screen. The rows fix that filling is done in one pass: a
 * %n inside an argument stays as written, and so does a %n with no argument to match.
 */
#include "engine/notice.h"

#include <QTest>

using namespace poteden;

// A composed text is a template whose arguments, names a user chose among them, go
// in as they are.
class NoticeTest : public QObject {
    Q_OBJECT
private slots:
    void shownText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no arguments: as written, %1 included") << "100%1 です" << QStringList{} << "100%1 です";
        QTest::newRow("in the order the template wants") << "%2 の %1" << QStringList{"a", "b"} << "b の a";
        QTest::newRow("an argument's own %n stays") << "%1 を開けません: %2" << QStringList{"/tmp/x%2", "r"}
                                                    << "/tmp/x%2 を開けません: r";
        QTest::newRow("a %n with no argument stays") << "%1 %3 %0 100%" << QStringList{"a", "b"} << "a %3 %0 100%";
    }

    void shownText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, args);
        QFETCH(QString, shown);
        Notice notice{text.toStdString(), "", nullptr};
        for (const QString& arg : args)
            notice.args.push_back(arg.toStdString());
        QCOMPARE(QString::fromStdString(notice.shownText()), shown);
        // The filled notice must also equal one built from the shown text with no arguments, so
        // notices are compared by what they show.
        QVERIFY(notice == (Notice{shown.toStdString(), "", nullptr}));
    }
};

QTEST_MAIN(NoticeTest)
#include "notice_test.moc"
