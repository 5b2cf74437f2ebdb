/*
 * Checks VersionLine, which joins a version, a build date and a date form into the about dialog's
 * version line, through table-driven cases. A date that parses is rewritten through the form's
 * placeholders with month and day padded to two digits; an empty date drops the parenthesised
 * part; a month out of range, trailing text or a non-date is shown exactly as given.
 */
#include "about/version_line.h"

#include <QTest>

class VersionLineTest : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
};

void VersionLineTest::formats_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("line");
    const QString japanese = QString::fromUtf8(poteden::kDateForm);

    QTest::newRow("as the build writes it") << "2.0.0" << "2026-12-12" << japanese << QString::fromUtf8("Ver 2.0.0 (2026年12月12日)");
    QTest::newRow("month and day padded") << "2.1.3" << "2026-1-5" << japanese << QString::fromUtf8("Ver 2.1.3 (2026年01月05日)");
    // %1, %2 and %3 take the year, month and day, so 2026-1-5 becomes 01/05/2026.
    QTest::newRow("another language's form") << "2.0.0" << "2026-1-5" << "%2/%3/%1" << "Ver 2.0.0 (01/05/2026)";
    QTest::newRow("no date") << "2.0.0" << "" << japanese << "Ver 2.0.0";
    QTest::newRow("month out of range shown as given") << "2.0.0" << "2026-13-01" << japanese << "Ver 2.0.0 (2026-13-01)";
    QTest::newRow("trailing text shown as given") << "2.0.0" << "2026-12-12x" << japanese << "Ver 2.0.0 (2026-12-12x)";
    QTest::newRow("not a date shown as given") << "2.0.0" << QString::fromUtf8("春") << japanese << QString::fromUtf8("Ver 2.0.0 (春)");
}

void VersionLineTest::formats()
{
    QFETCH(QString, version);
    QFETCH(QString, date);
    QFETCH(QString, form);
    QFETCH(QString, line);
    // The strings cross as std::string through toStdString, which is UTF-8, so the kanji cases
    // check the output byte for byte.
    const std::string made = poteden::VersionLine(version.toStdString(), date.toStdString(), form.toStdString());
    QCOMPARE(QString::fromStdString(made), line);
}

QTEST_APPLESS_MAIN(VersionLineTest)
#include "version_line_test.moc"
