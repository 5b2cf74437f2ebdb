// The adapter for files a user keeps, on what the store tests do not reach: the size
// cap at its edge, a file kept elsewhere behind a link, the permissions of new and
// replaced files, and changes that give up.
#include "platform/user_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace poteden;
using namespace Qt::StringLiterals;

namespace {

QByteArray local(const QString& path) { return QFile::encodeName(path); }

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(local(path).constData(), &st) == 0 ? st.st_mode : 0;
}

std::optional<QByteArray> append(const QByteArray& current, const QByteArray& line) { return current + line; }

}  // namespace

class UserFileTest : public QObject {
    Q_OBJECT

private slots:
    void sizeCap_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("readable");
        QTest::newRow("empty") << qint64(0) << true;
        QTest::newRow("at the cap") << UserFile::kMaxBytes << true;
        QTest::newRow("one byte over") << UserFile::kMaxBytes + 1 << false;
    }
    void sizeCap()
    {
        QFETCH(qint64, size);
        QFETCH(bool, readable);
        QTemporaryDir home;
        const QString path = home.filePath(u"kept.txt"_s);
        QVERIFY(writeFile(path, QByteArray(size, 'x')));
        UserFile file(path);
        QCOMPARE(file.read().has_value(), readable);
        if (readable)
            QCOMPARE(file.read()->size(), size);
        QCOMPARE(file.update([](const QByteArray& current) { return append(current, ""); }), readable);
        QCOMPARE(QFileInfo(path).size(), size);
    }

    // A change that would take the file over the cap is refused: the file would
    // otherwise be lost to the next read.
    void changeOverTheCapIsRefused()
    {
        QTemporaryDir home;
        const QString path = home.filePath(u"kept.txt"_s);
        QVERIFY(writeFile(path, "old\n"));
        UserFile file(path);
        QVERIFY(!file.update([](const QByteArray&) { return QByteArray(UserFile::kMaxBytes + 1, 'x'); }));
        QVERIFY(!file.update([](const QByteArray&) { return std::optional<QByteArray>(); }));
        QCOMPARE(contents(path), QByteArray("old\n"));
    }

    // The first change makes the missing folders and the file, for this user alone.
    void newFileIsTheUsersAlone()
    {
        QTemporaryDir home;
        const QString path = home.filePath(u"a/b/kept.txt"_s);
        UserFile file(path);
        QCOMPARE(file.read(), std::optional(QByteArray()));
        QVERIFY(file.update([](const QByteArray& current) { return append(current, "one\n"); }));
        QVERIFY(file.update([](const QByteArray& current) { return append(current, "two\n"); }));
        QCOMPARE(file.read(), std::optional(QByteArray("one\ntwo\n")));
        QCOMPARE(modeOf(path) & 07777, mode_t(0600));
        QCOMPARE(modeOf(home.filePath(u"a"_s)) & 07777, mode_t(0700));
        QCOMPARE(modeOf(home.filePath(u"a/b"_s)) & 07777, mode_t(0700));
    }

    // A file the user keeps elsewhere, linked into place, is changed where it lies:
    // the link stays, and the file keeps its permissions.
    void linkedFileIsChangedWhereItLies()
    {
        QTemporaryDir home;
        const QString target = home.filePath(u"elsewhere/kept.txt"_s);
        const QString link = home.filePath(u"kept.txt"_s);
        QVERIFY(QDir().mkpath(home.filePath(u"elsewhere"_s)));
        QVERIFY(writeFile(target, "old\n"));
        QCOMPARE(::chmod(local(target).constData(), 0640), 0);
        QCOMPARE(::symlink(local(target).constData(), local(link).constData()), 0);

        UserFile file(link);
        QVERIFY(file.update([](const QByteArray& current) { return append(current, "new\n"); }));
        QVERIFY(S_ISLNK(modeOf(link)));
        QCOMPARE(contents(target), QByteArray("old\nnew\n"));
        QCOMPARE(modeOf(target) & 07777, mode_t(0640));
    }
};

QTEST_GUILESS_MAIN(UserFileTest)
#include "user_file_test.moc"
