// The best-three table against a store in memory: reading, showing, the offer,
// insertion with its ties, into the table as stored at the moment of the save, and
// saves that fail.
#include "game/ranking.h"
#include "game_fakes.h"

#include <QTest>

using namespace poteden;

namespace {

// The default name, ぽてこ in the rows below, that nameless places show.
const std::string kPoteko = kDefaultRankName;

// What the window does on its save key, after the offer.
std::vector<Notice> save(Ranking& table, MemoryStore& store, const std::string& name)
{
    // The save comes first, then a reload and ShowRanking, so the table ends up as the store holds
    // it, with empty names filled in; only the save's notices are returned.
    table.PlayerName = name;
    auto notices = table.InsertRanking(store);
    table.LoadRanking(store);
    table.ShowRanking();
    return notices;
}

// "10 a|8 b|5 c"
QString describe(const Ranking& table)
{
    QStringList places;
    for (int i = 0; i < Ranking::kPlaces; ++i)
        places << QStringLiteral("%1 %2").arg(table.RankScore[i]).arg(QString::fromStdString(table.RankName[i]));
    return places.join(u'|');
}

QString describe(const MemoryStore& store)
{
    QStringList texts;
    for (const char* key : {"RankScore1", "RankScore2", "RankScore3", "RankName1", "RankName2", "RankName3"}) {
        const auto it = store.entries.find(key);
        texts << (it == store.entries.end() ? QStringLiteral("<none>") : QString::fromStdString(it->second));
    }
    return texts.join(u'|');
}

// Writes all six keys, empty texts included, so every entry exists in the store.
MemoryStore storeOf(const QStringList& sixTexts)
{
    MemoryStore store;
    const char* keys[] = {"RankScore1", "RankScore2", "RankScore3", "RankName1", "RankName2", "RankName3"};
    for (int i = 0; i < 6; ++i)
        store.entries[keys[i]] = sixTexts[i].toStdString();
    return store;
}

}  // namespace

class RankingTest : public QObject {
    Q_OBJECT

private slots:
    // A stored score text read into a place that held 3 before.
    void storedScoreTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("score");
        // A score text is read as a number rounded half to even, so 7.5 and 8.5 both give 8.
        QTest::newRow("7.5 rounds to even") << "7.5" << 8;
        QTest::newRow("8.5 rounds to even") << "8.5" << 8;
        QTest::newRow("leading number") << "12abc" << 12;
        // Text without a leading number reads as 0, unlike a number out of range.
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("lowest") << "-32768" << -32768;
        // A number outside the 16-bit range, -32768 to 32767, is not clamped; the place keeps the
        // 3 it held.
        QTest::newRow("32768 keeps the place") << "32768" << 3;
        QTest::newRow("-32769 keeps the place") << "-32769" << 3;
        QTest::newRow("beyond double keeps the place") << "1e400" << 3;
    }
    void storedScoreTexts()
    {
        QFETCH(QString, stored);
        QFETCH(int, score);
        Ranking table;
        // Every place starts at 3, so a kept place can be told apart from a text read as 0.
        table.RankScore = {3, 3, 3};
        MemoryStore store = storeOf({stored, stored, stored, "a", "b", "c"});
        table.LoadRanking(store);
        QCOMPARE(table.RankScore[0], std::int16_t(score));
        QCOMPARE(table.RankScore[2], std::int16_t(score));
    }

    void unreadableStoreKeepsEveryElement()
    {
        Ranking table;
        table.RankScore = {9, 7, 2};
        table.RankName = {"x", "y", "z"};
        MemoryStore store = storeOf({"1", "1", "1", "a", "b", "c"});
        store.unreadable = true;
        // Told once, with where the store is and why.
        QCOMPARE(table.LoadRanking(store),
                 (std::vector<Notice>{{"保存された最高得点を読めませんでした。\n/home/user/.config/POTEDEN/POTEDEN.ini: "
                                       "ファイルではなくフォルダーです",
                                       ""}}));
        // A failed read changes neither scores nor names.
        QCOMPARE(describe(table), QStringLiteral("9 x|7 y|2 z"));
        // Once the store reads again, loading gives no notice, so the earlier failure is not
        // reported again.
        store.unreadable = false;
        QVERIFY(table.LoadRanking(store).empty());
    }

    // An empty store reads every score as 0; ShowRanking writes the default name into RankName
    // itself, not only into the rows it returns.
    void emptyStoreShowsPotekoInTheTableItself()
    {
        Ranking table;
        MemoryStore store;
        table.LoadRanking(store);
        const auto rows = table.ShowRanking();
        for (const RankRow& row : rows)
            QCOMPARE(row, (RankRow{"0", kPoteko}));
        QCOMPARE(table.RankName[1], kPoteko);
    }

    void offer_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("lastScore");
        QTest::addColumn<bool>("offered");
        const QStringList empty{"", "", "", "", "", ""};
        const QStringList tens{"10", "8", "5", "a", "b", "c"};
        // The offer needs LastScore strictly above a place: against three 0s, 0 and -5 get none
        // and 1 gets one.
        QTest::newRow("empty store, 0") << empty << 0 << false;
        QTest::newRow("empty store, -5") << empty << -5 << false;
        QTest::newRow("empty store, 1") << empty << 1 << true;
        QTest::newRow("10/8/5, 11") << tens << 11 << true;
        // 10 ties the first place but beats 8, so it is offered; 5 ties the third and beats none.
        QTest::newRow("10/8/5, 10") << tens << 10 << true;
        QTest::newRow("10/8/5, 8") << tens << 8 << true;
        QTest::newRow("10/8/5, 6") << tens << 6 << true;
        QTest::newRow("10/8/5, 5 ties the last") << tens << 5 << false;
        // Every place is compared, not only the last: 2 is below the third place's 5 yet above the
        // second's 1.
        QTest::newRow("unsorted table, beats the second only") << QStringList{"3", "1", "5", "a", "b", "c"} << 2
                                                               << true;
    }
    void offer()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, lastScore);
        QFETCH(bool, offered);
        Ranking table;
        MemoryStore store = storeOf(stored);
        table.LoadRanking(store);
        table.LastScore = std::int16_t(lastScore);
        QCOMPARE(table.CheckRankIn(), offered);
    }

    // A save after an offer: the table and the store afterwards.
    void insert_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("lastScore");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("storeAfter");
        const QStringList empty{"", "", "", "", "", ""};
        const QStringList tens{"10", "8", "5", "a", "b", "c"};
        const QString p = QString::fromUtf8("ぽてこ");
        // Empty stored texts are saved back as 0 and the default name, while the player's own name
        // goes in as given.
        QTest::newRow("empty store, 1") << empty << 1 << "T" << "1 T|0 " + p + "|0 " + p
                                        << "1|0|0|T|" + p + "|" + p;
        QTest::newRow("11 goes first") << tens << 11 << "P" << "11 P|10 a|8 b" << "11|10|8|P|a|b";
        // A tie goes below the old score of that value, so the old holder keeps the higher place.
        QTest::newRow("10 goes below the old 10") << tens << 10 << "P" << "10 a|10 P|8 b" << "10|10|8|a|P|b";
        QTest::newRow("8 goes below the old 8") << tens << 8 << "P" << "10 a|8 b|8 P" << "10|8|8|a|b|P";
        QTest::newRow("6 replaces the third") << tens << 6 << "P" << "10 a|8 b|6 P" << "10|8|6|a|b|P";
        QTest::newRow("negative scores") << QStringList{"-1", "-4", "-9", "a", "b", "c"} << -2 << "P"
                                         << "-1 a|-2 P|-4 b" << "-1|-2|-4|a|P|b";
        // The player's empty name is stored empty; the reload in save shows it as ぽてこ.
        QTest::newRow("empty name stored, shown as ぽてこ") << tens << 11 << "" << "11 " + p + "|10 a|8 b"
                                                            << "11|10|8||a|b";
        // An offer still standing from an earlier game, answered after a poorer one.
        QTest::newRow("stale offer, equal to the third") << tens << 5 << "P" << "10 a|8 b|5 c" << "10|8|5|a|b|c";
        // A score that does not beat the third place leaves the table as it was, though the save
        // still writes.
        QTest::newRow("stale offer, below the third") << tens << 2 << "P" << "10 a|8 b|5 c" << "10|8|5|a|b|c";
    }
    void insert()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, lastScore);
        QFETCH(QString, name);
        QFETCH(QString, table);
        QFETCH(QString, storeAfter);
        Ranking ranking;
        MemoryStore store = storeOf(stored);
        ranking.LoadRanking(store);
        // ShowRanking runs before the save, as the window shows the table before the offer.
        ranking.ShowRanking();
        ranking.LastScore = std::int16_t(lastScore);
        QVERIFY(save(ranking, store, name.toStdString()).empty());
        QCOMPARE(describe(ranking), table);
        QCOMPARE(describe(store), storeAfter);
        // Every save writes all six entries, even when the score does not enter.
        QCOMPARE(store.writes.size(), std::size_t(6));
    }

    // The real sequence: the first save stores the empty name; the rows show ぽてこ for
    // it; the next save stores ぽてこ.
    void emptyNameBecomesPotekoAtTheNextSave()
    {
        Ranking table;
        MemoryStore store;
        table.LoadRanking(store);
        table.ShowRanking();
        table.LastScore = 4;
        save(table, store, "");
        // The first save keeps the empty name in the store while the table shows the default.
        QCOMPARE(store.entries["RankName1"], std::string());
        QCOMPARE(table.RankName[0], kPoteko);
        table.LastScore = 2;
        save(table, store, "Q");
        // At the next save the stored empty name is written as ぽてこ, and 2 goes between 4 and the 0
        // below it.
        QCOMPARE(describe(store), QString::fromUtf8("4|2|0|ぽてこ|Q|ぽてこ"));
    }

    void longStoredNameIsKept()
    {
        const QString longName = QString::fromUtf8("とても長い名前の持ち主はこの表に二十五文字で居る");
        // The name is longer than twenty characters and is cut neither on load nor when 11 pushes
        // it down to the third place.
        QVERIFY(longName.size() > 20);
        Ranking table;
        MemoryStore store = storeOf({"10", "8", "5", "a", longName, "c"});
        table.LoadRanking(store);
        QCOMPARE(QString::fromStdString(table.ShowRanking()[1].name), longName);
        table.LastScore = 11;
        save(table, store, "P");
        QCOMPARE(QString::fromStdString(store.entries["RankName3"]), longName);
    }

    // The score goes into the table as the store holds it at the moment of the save,
    // which another process may have changed since this one loaded it.
    void insertsIntoTheTableAsStoredNow_data()
    {
        QTest::addColumn<QStringList>("storedMeanwhile");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("storeAfter");
        const QString p = QString::fromUtf8("ぽてこ");
        QTest::newRow("nobody else saved") << QStringList() << "40 P|30 x|20 y" << "40|30|20|P|x|y";
        QTest::newRow("another process saved 50") << QStringList{"50", "30", "20", "N", "x", "y"} << "50 N|40 P|30 x"
                                                  << "50|40|30|N|P|x";
        // 42 is the lowest of the other process's places, so 40 does not enter and the table takes
        // their three.
        QTest::newRow("another process's scores leave ours out")
            << QStringList{"50", "45", "42", "N", "M", "O"} << "50 N|45 M|42 O" << "50|45|42|N|M|O";
        // A nameless stored place is saved with the default name.
        QTest::newRow("a place made nameless meanwhile") << QStringList{"30", "20", "10", "x", "", "z"}
                                                         << "40 P|30 x|20 " + p << "40|30|20|P|x|" + p;
    }
    void insertsIntoTheTableAsStoredNow()
    {
        QFETCH(QStringList, storedMeanwhile);
        QFETCH(QString, table);
        QFETCH(QString, storeAfter);
        Ranking ranking;
        // Loaded as 30/20/10; the 40 goes into whatever beforeSave puts in the store first.
        MemoryStore store = storeOf({"30", "20", "10", "x", "y", "z"});
        ranking.LoadRanking(store);
        ranking.ShowRanking();
        ranking.LastScore = 40;
        ranking.PlayerName = "P";
        // Replaces every entry inside update, after the save is counted and before the change
        // reads the store.
        if (!storedMeanwhile.isEmpty())
            store.beforeSave = [&] { store.entries = storeOf(storedMeanwhile).entries; };
        // InsertRanking is called directly, without the reload in save, so the table matching the
        // store shows that the insertion updates the table itself.
        QVERIFY(ranking.InsertRanking(store).empty());
        QCOMPARE(describe(ranking), table);
        QCOMPARE(describe(store), storeAfter);
        // One update call only, with no second attempt.
        QCOMPARE(store.saves, 1);
    }

    // A save that fails leaves the store and the table as they were, with one notice
    // under the application's title.
    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<std::string>("problem");
        QTest::newRow("the store cannot be read") << true << std::string(MemoryStore::kUnreadable);
        QTest::newRow("the store cannot be written") << false << std::string(MemoryStore::kUnwritable);
    }
    void failedSaveChangesNothing()
    {
        QFETCH(bool, unreadable);
        QFETCH(std::string, problem);
        Ranking table;
        MemoryStore store = storeOf({"10", "8", "5", "a", "b", "c"});
        table.LoadRanking(store);
        table.ShowRanking();
        // An unreadable store fails update just as a failing one does, before the change is
        // applied, so both cases must write nothing.
        store.unreadable = unreadable;
        store.failSaves = !unreadable;
        table.LastScore = 11;
        table.PlayerName = "P";
        // The text as it always was, and where and why on the second line.
        const std::string text = std::string(kRankWriteError) + "\n" + store.place() + ": " + problem;
        QCOMPARE(table.InsertRanking(store), (std::vector<Notice>{{text, ""}}));
        // No entry was written, not even part of the six.
        QVERIFY(store.writes.empty());
        QCOMPARE(describe(store), QStringLiteral("10|8|5|a|b|c"));
        QCOMPARE(describe(table), QStringLiteral("10 a|8 b|5 c"));
    }
};

// Runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(RankingTest)
#include "ranking_test.moc"
