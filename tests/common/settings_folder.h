// The user's settings file under the test's own configuration folder
// ($XDG_CONFIG_HOME, which every test gets a folder of its own for), and the best
// three as a user keeps them there.
//
//   putFile(kBestThree + "[OPTIONS]\nLaptopKeys=maybe\n");
//   QVERIFY(fileBytes().startsWith(kBestThree));
#pragma once

#include "tests/common/file_bytes.h"

#include <QByteArray>
#include <QString>

inline QString storeFolder() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/POTEDEN"); }
inline QString storeFile() { return storeFolder() + QStringLiteral("/POTEDEN.ini"); }

inline QByteArray fileBytes() { return fileBytes(storeFile()); }

inline void putFile(const QByteArray& bytes) { putFile(storeFile(), bytes); }

// As the old versions' QSettings wrote it: keys in alphabetical order.
inline const QByteArray kBestThree = "[PD_STORE]\nRankName1=a\nRankName2=b\nRankName3=c\n"
                                     "RankScore1=90\nRankScore2=80\nRankScore3=70\n";
