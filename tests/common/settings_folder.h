// The user's settings file under the test's own configuration folder
// ($XDG_CONFIG_HOME, which every test gets a folder of its own for), and the best
// three as a user keeps them there.
//
//   putFile(kBestThree + "[OPTIONS]\nLaptopKeys=maybe\n");
//   QVERIFY(fileBytes().startsWith(kBestThree));
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

inline QString storeFolder() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/POTEDEN"); }
inline QString storeFile() { return storeFolder() + QStringLiteral("/POTEDEN.ini"); }

inline QByteArray fileBytes()
{
    QFile file(storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void putFile(const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(storeFolder()));
    QFile file(storeFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline const QByteArray kBestThree = "[PD_STORE]\nRankName1=a\nRankName2=b\nRankName3=c\n"
                                     "RankScore1=90\nRankScore2=80\nRankScore3=70\n";
