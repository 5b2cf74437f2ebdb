// The rounds of one game window opening: the fixed first deal, the random deals,
// scoring, the count-down and the bounds of the 16-bit score and time.
#include "game/game_rounds.h"
#include "game_fakes.h"

#include <QTest>

using namespace poteden;

namespace {

// Reads every key's caption, in key order, into one list so that a whole deal can be checked with
// a single comparison.
QStringList captions(const GameRounds& game)
{
    QStringList list;
    for (int i = 0; i < GameRounds::kKeyCount; ++i)
        list << QString::fromStdString(game.keyCaption(i));
    return list;
}

QString hint(const GameRounds& game) { return QString::fromStdString(game.hint()); }

}  // namespace

// Each slot builds its own scripted random source, clock and game, so no deal, score or count
// carries over from one test to the next.
class GameRoundsTest : public QObject {
    Q_OBJECT

private slots:
    // Before start() nothing is dealt: the five keys and the hint all show ×, and score and time
    // both read 0.
    void loadState()
    {
        ScriptedRandom random;
        SetClock clock;
        GameRounds game(random, clock);
        QCOMPARE(captions(game), QStringList(5, QString::fromUtf8("×")));
        QCOMPARE(hint(game), QString::fromUtf8("×"));
        QCOMPARE(game.scoreText(), std::string("0"));
        QCOMPARE(game.timeText(), std::string("0"));
    }

    // start() deals the same keys every time without seeding or drawing; the hint 5 sits on the
    // fourth key (index 3), which firstPress relies on.
    void firstDealIsFixedAndDrawsNothing()
    {
        ScriptedRandom random;
        SetClock clock;
        GameRounds game(random, clock);
        game.start();
        QCOMPARE(captions(game), (QStringList{"1", "2", "14", "5", "9"}));
        QCOMPARE(hint(game), QStringLiteral("5"));
        QCOMPARE(game.timeText(), std::string("20"));
        QVERIFY(random.seeds.empty());
    }

    // From a score of 0, a hit adds 1 and a miss takes 2, so the rows expect 1 or -2.
    void firstPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<QString>("score");
        QTest::newRow("the fourth key holds the target") << 3 << true << "1";
        for (int key : {0, 1, 2, 4})
            QTest::addRow("key %d misses", key) << key << false << "-2";
    }
    void firstPress()
    {
        QFETCH(int, key);
        QFETCH(bool, hit);
        QFETCH(QString, score);
        ScriptedRandom random;
        SetClock clock;
        GameRounds game(random, clock);
        game.start();
        // The press deals again at once; with no draws scripted, every draw returns 0.0.
        QCOMPARE(game.press(key), hit);
        QCOMPARE(QString::fromStdString(game.scoreText()), score);
        QCOMPARE(random.seeds.size(), std::size_t(1));  // a new deal after a hit and a miss alike
    }

    // Draws r for the five keys and then for the target: key = 1 + whole part of 99·r,
    // target from key whole part of 4·r.
    void deal_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("target");
        // 99 times this stays below 99, so the key is 1 + 98 = 99, the highest; a draw of 0.0
        // gives the lowest, 1.
        const double top = 1.0 - 0x1.0p-53;  // the largest draw below 1
        // 0.5 gives 1 + 49 = 50, 0.01 gives 1 + 0 = 1 and 0.0102 gives 1 + 1 = 2; the last draw,
        // 0.0, picks the first key.
        QTest::newRow("ends of the range") << QList<double>{0.0, top, 0.5, 0.01, 0.0102, 0.0}
                                           << QStringList{"1", "99", "50", "1", "2"} << "1";
        QTest::newRow("target from the fourth key") << QList<double>{0.1, 0.2, 0.3, 0.4, 0.5, top}
                                                    << QStringList{"10", "20", "30", "40", "50"} << "40";
        // 0.74 gives 4·0.74 = 2.96, whole part 2, the third key; even the largest draw gives only
        // 3, so the fifth key is never the source.
        QTest::newRow("target from the third key") << QList<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.74}
                                                   << QStringList{"10", "20", "30", "40", "50"} << "30";
        QTest::newRow("target from the second key") << QList<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.25}
                                                    << QStringList{"10", "20", "30", "40", "50"} << "20";
    }
    void deal()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, keys);
        QFETCH(QString, target);
        ScriptedRandom random;
        random.draws.assign(draws.begin(), draws.end());
        SetClock clock;
        GameRounds game(random, clock);
        // NewRound is called without start(), so the deal comes only from the scripted draws.
        game.NewRound();
        QCOMPARE(captions(game), keys);
        QCOMPARE(hint(game), target);
        // All six scripted draws are used by the one deal.
        QVERIFY(random.draws.empty());
    }

    // Any key showing the target's text scores, the fifth key included.
    void everyKeyWithTheTargetTextHits()
    {
        ScriptedRandom random;
        random.draws = {0.3, 0.7, 0.3, 0.1, 0.3, 0.0};  // 30 70 30 10 30, target from key 0
        SetClock clock;
        GameRounds game(random, clock);
        game.NewRound();
        QCOMPARE(captions(game), (QStringList{"30", "70", "30", "10", "30"}));
        // Each press deals again, so the same draws are queued before every press to keep 30 on
        // keys 0, 2 and 4; three hits give 3, and the miss on key 1's 70 brings it to 3 - 2 = 1.
        for (int key : {2, 4, 0}) {
            random.draws = {0.3, 0.7, 0.3, 0.1, 0.3, 0.0};
            QVERIFY(game.press(key));
        }
        random.draws = {0.3, 0.7, 0.3, 0.1, 0.3, 0.0};
        QVERIFY(!game.press(1));
        QCOMPARE(game.score(), std::int16_t(1));
    }

    // The first two deals share one clock reading, yet every seed differs, so a seed is not the
    // bare reading.
    void reseededAtEveryDealEvenAtOneClockReading()
    {
        ScriptedRandom random;
        SetClock clock;
        GameRounds game(random, clock);
        game.NewRound();
        game.NewRound();
        clock.reading += 1;
        game.NewRound();
        QCOMPARE(random.seeds.size(), std::size_t(3));
        QVERIFY(random.seeds[0] != random.seeds[1]);
        QVERIFY(random.seeds[1] != random.seeds[2]);
        QVERIFY(random.seeds[0] != random.seeds[2]);
    }

    // With the real generator: deals a nanosecond apart, or at the very same reading,
    // are not the same deal.
    void realDealsDiffer()
    {
        SeededRandom random;
        SetClock clock;
        GameRounds game(random, clock);
        QSet<QString> deals;
        // Every other deal moves the clock by one nanosecond, so deals come in pairs at one
        // reading; all fifty must still differ.
        for (int i = 0; i < 50; ++i) {
            if (i % 2)
                clock.reading += 1;
            game.NewRound();
            deals << captions(game).join(u' ') + u'|' + hint(game);
            for (const QString& key : captions(game))
                QVERIFY(key.toInt() >= 1 && key.toInt() <= 99);
            // The hint must match one of the first four keys, since the target is drawn from those
            // only.
            QVERIFY(captions(game).mid(0, 4).contains(hint(game)));
        }
        QCOMPARE(deals.size(), 50);
    }

    void twentyTicksEndTheGameOnce()
    {
        ScriptedRandom random;
        SetClock clock;
        GameRounds game(random, clock);
        game.start();
        QStringList shown;
        int ends = 0;
        // The count shows 19 after the first tick and reaches 0 at the twentieth, the one tick
        // that reports the end; it then keeps falling to -2.
        for (int i = 0; i < 22; ++i) {
            ends += game.tick() ? 1 : 0;
            shown << QString::fromStdString(game.timeText());
            if (i == 19)
                QCOMPARE(ends, 1);
        }
        QCOMPARE(ends, 1);
        QCOMPARE(shown.first(), QStringLiteral("19"));
        QCOMPARE(shown.mid(19), (QStringList{"0", "-1", "-2"}));
    }

    // Hours of ticks behind an open end box: the count stops at the bound instead of
    // wrapping round to 32767 and coming back to 0.
    void timeLeftStopsAtItsBound()
    {
        // From 20, seventy thousand ticks would reach -69980; the count holds at -32768 and the
        // end is still reported only once.
        ScriptedRandom random;
        SetClock clock;
        GameRounds game(random, clock);
        game.start();
        int ends = 0;
        for (int i = 0; i < 70000; ++i)
            ends += game.tick() ? 1 : 0;
        QCOMPARE(ends, 1);
        QCOMPARE(game.timeLeft(), std::int16_t(-32768));
    }

    void scoreStopsAtItsBounds()
    {
        // Without start(), presses still score: all-zero draws make every key and the target 1, so
        // each of the 32800 hits adds 1 until the score holds at 32767.
        ScriptedRandom random;
        SetClock clock;
        GameRounds game(random, clock);
        for (int i = 0; i < 32800; ++i) {
            random.draws = {0, 0, 0, 0, 0, 0};  // every key shows the target
            game.press(i % 5);
        }
        QCOMPARE(game.scoreText(), std::string("32767"));
        for (int i = 0; i < 40000; ++i) {
            // Here key 0 shows 1 and the others 1 + 49 = 50, so pressing key 1 always misses;
            // 40000 misses of 2 would pass -32768, and the score holds there.
            random.draws = {0, 0.5, 0.5, 0.5, 0.5, 0};  // only the first key shows it
            game.press(1);
        }
        QCOMPARE(game.scoreText(), std::string("-32768"));
    }

    void scoreCarriesOverToTheNextGame()
    {
        // Key 0 of the fixed deal shows 1, not the target 5, so the press leaves -2; a second
        // start() resets the time and the deal but not the score.
        ScriptedRandom random;
        SetClock clock;
        GameRounds game(random, clock);
        game.start();
        game.press(0);
        // Ticks until the one tick that reports the end.
        while (!game.tick()) {
        }
        game.start();
        QCOMPARE(game.scoreText(), std::string("-2"));
        QCOMPARE(game.timeText(), std::string("20"));
        QCOMPARE(captions(game), (QStringList{"1", "2", "14", "5", "9"}));
    }
};

// Runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(GameRoundsTest)
#include "game_rounds_test.moc"
