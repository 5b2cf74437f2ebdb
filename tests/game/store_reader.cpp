// A second process for the store tests: prints the game's six entries as this
// user's settings store holds them, one "key=text" line each ("key?" when unreadable).
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    poteden::SettingsStore store;
    for (const char* key : {"RankScore1", "RankScore2", "RankScore3", "RankName1", "RankName2", "RankName3"}) {
        const auto text = store.read(key);
        if (text)
            std::printf("%s=%s\n", key, text->c_str());
        else
            std::printf("%s?\n", key);
    }
    return 0;
}
