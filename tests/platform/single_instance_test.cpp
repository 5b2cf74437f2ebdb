#include "widgets/app_setup.h"
#include "widgets/second_start.h"

// box_answerer.h uses QAbstractButton without including it.
#include <QAbstractButton>
#include "tests/common/box_answerer.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { poteden::setupApplication(); }
    void secondStartIsRefusedUntilTheFirstDies();
};

namespace {

// The holder writes its process id into the lock file once it has the lock.
bool holdsLock(qint64 pid)
{
    QFile file(poteden::instanceLockPath());
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().toLongLong() == pid;
}

}  // namespace

void SingleInstanceTest::secondStartIsRefusedUntilTheFirstDies()
{
    QProcess first;
    first.start(QStringLiteral(POTEDEN_PROGRAM), {});
    QVERIFY2(first.waitForStarted(), qPrintable(first.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(first.processId()), 20000);

    {
        BoxAnswerer boxes;
        poteden::SingleInstance second;
        QVERIFY(poteden::refuseSecondInstance(second) != 0);
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].text, u"既に起動されています"_s);
        QCOMPARE(boxes.seen()[0].title, u"起動エラー"_s);
    }

    // A killed first instance leaves its lock file behind; it must not block the next start.
    first.kill();
    QVERIFY(first.waitForFinished());
    QVERIFY(QFile::exists(poteden::instanceLockPath()));

    BoxAnswerer boxes;
    poteden::SingleInstance next;
    QCOMPARE(poteden::refuseSecondInstance(next), 0);
    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(holdsLock(QCoreApplication::applicationPid()));
}

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
