// A second process for the store tests, on this user's settings store. Texts on the
// command line and in the output are percent-encoded UTF-8, so that any text passes.
//
//   store_client save SCORE NAME   loads the table as the game window does, prints
//                                  "ready", waits for a line on its standard input,
//                                  saves SCORE under NAME as the save key does and
//                                  prints "saved" or "refused"
//   store_client qt-read           prints the six entries as QSettings reads them, one
//                                  "key=text" line each ("key=<list>" for a list)
//   store_client qt-write KEY TEXT writes one entry with QSettings
#include "game/ranking.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QSettings>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

QString decoded(const char* argument) { return QString::fromUtf8(QByteArray::fromPercentEncoding(argument)); }

void openSettings(QSettings& settings)
{
    settings.setFallbacksEnabled(false);
    settings.beginGroup(QStringLiteral("PD_STORE"));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("POTEDEN"), QStringLiteral("POTEDEN"));
    if (mode == "save" && argc == 4) {
        poteden::SettingsStore store;
        poteden::Ranking table;
        table.LoadRanking(store);
        table.ShowRanking();
        table.LastScore = static_cast<std::int16_t>(std::stoi(argv[2]));
        table.PlayerName = decoded(argv[3]).toStdString();
        std::puts("ready");
        std::fflush(stdout);
        std::string go;
        std::getline(std::cin, go);
        std::puts(table.InsertRanking(store).empty() ? "saved" : "refused");
        return 0;
    }
    if (mode == "qt-read" && argc == 2) {
        openSettings(settings);
        for (const char* key : {"RankScore1", "RankScore2", "RankScore3", "RankName1", "RankName2", "RankName3"}) {
            const QVariant value = settings.value(QLatin1String(key));
            const QByteArray text = value.typeId() == QMetaType::QStringList
                                        ? QByteArray("<list>")
                                        : value.toString().toUtf8().toPercentEncoding();
            std::printf("%s=%s\n", key, text.constData());
        }
        return 0;
    }
    if (mode == "qt-write" && argc == 4) {
        openSettings(settings);
        settings.setValue(decoded(argv[2]), decoded(argv[3]));
        settings.sync();
        return settings.status() == QSettings::NoError ? 0 : 1;
    }
    std::fputs("usage: store_client save SCORE NAME | qt-read | qt-write KEY TEXT\n", stderr);
    return 2;
}
