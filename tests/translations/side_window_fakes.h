// What the side windows are made with in the translation tests: the viewer on an
// empty folder of the test's own, the game on a best three in memory, the history on
// a store in memory. Each maker gives a fresh window on the same fakes.
#pragma once

#include "game/frm_game.h"
#include "history/calc_history.h"
#include "history/frm_history.h"
#include "viewer/frm_view.h"
#include "tests/game/game_fakes.h"
#include "tests/history/history_fakes.h"
#include "tests/viewer/viewer_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

struct SideWindowFakes {
    std::unique_ptr<poteden::frmView> viewer()
    {
        const std::string path = QFile::encodeName(folder.path()).toStdString();
        viewerFiles.sampleVolumes = {{"/", ""}};
        return std::make_unique<poteden::frmView>(poteden::frmView::Services{viewerFiles, path, path});
    }
    std::unique_ptr<poteden::frmGame> game()
    {
        return std::make_unique<poteden::frmGame>(poteden::frmGame::Services{table, store, random, clock});
    }
    std::unique_ptr<poteden::frmHistory> history()
    {
        return std::make_unique<poteden::frmHistory>(calculations, [](const std::string&) {},
                                                     [](const QKeyEvent&) { return false; });
    }

    QTemporaryDir folder;
    viewertest::SampleFileSystem viewerFiles;
    poteden::Ranking table;
    MemoryStore store;
    ScriptedRandom random;
    SetClock clock;
    FakeHistoryStore historyStore;
    poteden::CalcHistory calculations{historyStore};
};
