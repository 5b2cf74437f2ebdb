/*
 * Tests the history's core without a window: which results of CalcEngine::press become entries,
 * the texts an entry gives for its row, for recall and for copying, and how entries are written to
 * and read from saved text. They also test withEntriesAdded, which adds entries to saved text
 * within an entry count and a byte size, and CalcHistory backed by a FakeHistoryStore. The fake's
 * text, writable, tooLarge, reads and setAside fields let each test make the saved file missing,
 * unusable, unwritable or too large and see what was read, saved and set aside. CalcHistory's add,
 * load and clear return notices, which the tests check for how often and with what text they are
 * given.
 */
#include "engine/calc_engine.h"
#include "history/calc_history.h"
#include "history/history_entry.h"
#include "history/history_text.h"
#include "tests/engine/key_sequence.h"
#include "history_fakes.h"

#include <QTest>

using namespace poteden;
using namespace Qt::StringLiterals;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QStringList linesOf(const std::deque<HistoryEntry>& entries)
{
    QStringList lines;
    for (const HistoryEntry& entry : entries)
        lines << q(historyLineText(entry));
    return lines;
}

// Copies the vector into a deque so both kinds of container share one formatter.
QStringList linesOf(const std::vector<HistoryEntry>& entries) { return linesOf(std::deque(entries.begin(), entries.end())); }

// Entry i has formula "i+0=" and answer "i", so the entries are easy to tell apart and to count.
HistoryEntry numbered(int i) { return {std::to_string(i) + "+0=", std::to_string(i)}; }

// Builds saved lines for entries from through to, both included, each ending with a newline;
// savedText(3, 4) gives two lines.
std::string savedText(int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += savedLine(numbered(i)) + "\n";
    return text;
}

}  // namespace

class HistoryCoreTest : public QObject {
    Q_OBJECT
private slots:
    void whatIsKept_data();
    void whatIsKept();
    void texts();
    void savedLines_data();
    void savedLines();
    void tolerantReading_data();
    void tolerantReading();
    void changesKeepWhatTheyCannotRead();
    void newestHundredKept();
    void readOnceWhenFirstNeeded();
    void unusableStoreToldOnce();
    void failedSaveRetriedAndToldOnce();
    void tooLargeHistorySetAside();
    void unreadLinesLeavingNoRoomSetAside();
    void clearing();
};

// Keys pressed from the start state, each fed to the history as the main window
// does, and the lines kept, oldest first.
void HistoryCoreTest::whatIsKept_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QStringList>("kept");
    // The sequences hold ×, so each is read as UTF-8 into the row's QString.
    const auto row = [](const char* name, const char* sequence, QStringList kept) {
        QTest::newRow(name) << QString::fromUtf8(sequence) << kept;
    };
    row("= completes a pending operation", "7 × 6 =", {u"7×6= 42"_s});
    row("a chain is kept once, when = ends it", "5 + 3 × 2 =", {u"(5+3)×2= 16"_s});
    row("in order", "2 + 3 = × 4 =", {u"2+3= 5"_s, u"5×4= 20"_s});
    row("a multiple key", "12 GCD 18 =", {u"12GCD18= 6"_s});
    row("! on a typed number presses = itself", "5 !", {u"5!= 120"_s});
    row("! on an answer presses = itself", "2 + 1 = !", {u"2+1= 3"_s, u"3!= 6"_s});
    row("! in a chain waits for =", "2 + 1 !", {});
    row("a function key waits for its operand", "Sin", {});
    row("a function completed by =", "Sin 3 0 =", {u"1Sin30= 0.5"_s});
    row("= on a typed number calculates nothing", "4 =", {});
    row("= when ready changes nothing", "7 × 6 = = =", {u"7×6= 42"_s});
    row("an operator on a pending one carries on", "5 + 3 ×", {});
    row("clear", "5 + 3 C", {});
    row("a failure is not kept", "8 / 0 =", {});
    // 2-4= is kept, while the refused ! on -2 adds no entry.
    row("a refusal is not kept", "2 - 4 = !", {u"2-4= -2"_s});
    row("after a failure the next one is", "8 / 0 = 1 + 1 =", {u"1+1= 2"_s});
    row("a beep keeps nothing", "3 + LCM", {});
}

void HistoryCoreTest::whatIsKept()
{
    QFETCH(QString, sequence);
    QFETCH(QStringList, kept);
    CalcEngine calc;
    std::vector<HistoryEntry> entries;
    for (const int key : keys(sequence)) {
        // completedCalculation gives an entry only for a press result that completes a
        // calculation; every other result adds nothing.
        if (auto entry = completedCalculation(calc.press(key)))
            entries.push_back(*entry);
    }
    QCOMPARE(linesOf(entries), kept);
}

void HistoryCoreTest::texts()
{
    // The second answer is in exponent form; recalling gives it unchanged, without its formula.
    const std::vector<HistoryEntry> entries{{"7×6=", "42"}, {"(5+3)×2=", "-1.5E-07"}};
    QCOMPARE(q(historyLineText(entries[0])), u"7×6= 42"_s);
    QCOMPARE(q(recallText(entries[1])), u"-1.5E-07"_s);
    // Copied lines are joined by a line break, with none after the last one.
    QCOMPARE(q(copiedText(entries)), u"7×6= 42\n(5+3)×2= -1.5E-07"_s);
    QCOMPARE(q(copiedText({entries[1]})), u"(5+3)×2= -1.5E-07"_s);
}

// An entry -> its saved line, which reads back as the same entry.
void HistoryCoreTest::savedLines_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << u"7×6="_s << u"42"_s << u"7×6=\t42"_s;
    // A backslash is saved doubled so that it can never start an escape.
    QTest::newRow("integer division key") << u"9\\2="_s << u"4"_s << u"9\\\\2=\t4"_s;
    // Line breaks and tabs become two-character escapes, so the tab that separates formula from
    // answer is the only raw tab on the line.
    QTest::newRow("line breaks and tab") << u"1\n2\r3\t="_s << u"1E+20"_s << u"1\\n2\\r3\\t=\t1E+20"_s;
    // Other control characters are written as \x and two uppercase hex digits: 0x01 as \x01 and
    // 0x7F as \x7F.
    QTest::newRow("other control characters") << u"a\x01\x7F="_s << u"0"_s << u"a\\x01\\x7F=\t0"_s;
    // Text that merely looks like an escape has its backslashes doubled, so it reads back
    // unchanged.
    QTest::newRow("an escape's look-alike") << u"\\x41\\n="_s << u"1"_s << u"\\\\x41\\\\n=\t1"_s;
}

void HistoryCoreTest::savedLines()
{
    QFETCH(QString, formula);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    const HistoryEntry entry{formula.toStdString(), answer.toStdString()};
    QCOMPARE(q(savedLine(entry)), line);
    // Reading the saved line back must give the same entry.
    const std::optional<HistoryEntry> back = readSavedLine(savedLine(entry));
    QVERIFY(back);
    QCOMPARE(*back, entry);
}

// A saved text -> the lines read, and how many lines could not be.
void HistoryCoreTest::tolerantReading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("unread");
    const QStringList two{u"7×6= 42"_s, u"1+1= 2"_s};
    QTest::newRow("as written") << "7\xC3\x97" "6=\t42\n1+1=\t2\n"_ba << two << 0;
    QTest::newRow("no line end at the end") << "7\xC3\x97" "6=\t42\n1+1=\t2"_ba << two << 0;
    // Carriage returns before line ends and blank lines are skipped and not counted as unread.
    QTest::newRow("CR LF and blank lines") << "7\xC3\x97" "6=\t42\r\n\r\n\n1+1=\t2\r\n"_ba << two << 0;
    QTest::newRow("empty") << ""_ba << QStringList() << 0;
    QTest::newRow("no tab") << "7\xC3\x97" "6= 42\n1+1=\t2\n"_ba << QStringList{u"1+1= 2"_s} << 1;
    QTest::newRow("two tabs") << "1+1=\t2\t3\n1+1=\t2\n"_ba << QStringList{u"1+1= 2"_s} << 1;
    QTest::newRow("unknown escape") << "1\\q=\t2\n1+1=\t2\n"_ba << QStringList{u"1+1= 2"_s} << 1;
    // Both lines end inside an escape, one after "\x4" and one after a lone backslash, so each
    // counts as one unread line.
    QTest::newRow("cut escape") << "1\\x4\t2\n1\\\t2\n1+1=\t2\n"_ba << QStringList{u"1+1= 2"_s} << 2;
    QTest::newRow("answer not a number") << "1+1=\ttwo\n1+1=\t2\n"_ba << QStringList{u"1+1= 2"_s} << 1;
    QTest::newRow("answers in other forms than the calculator's")
        << "a=\t 5 \nb=\t+5\nc=\t1e5\nd=\t00012\ne=\t5\\t\n1+1=\t2\n"_ba << QStringList{u"1+1= 2"_s} << 5;
    QTest::newRow("no formula") << "\t2\n1+1=\t2\n"_ba << QStringList{u"1+1= 2"_s} << 1;
    QTest::newRow("raw control character") << "1\x01=\t2\n1+1=\t2\n"_ba << QStringList{u"1+1= 2"_s} << 1;
    QTest::newRow("binary garbage between")
        << "7\xC3\x97" "6=\t42\n\xFF\xFE\x00\x01\x89PNG\x1A\n1+1=\t2\n"_ba << two << 1;
}

void HistoryCoreTest::tolerantReading()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, entries);
    QFETCH(int, unread);
    // The view is given an explicit size so that the NUL bytes in the binary case are passed on
    // too.
    const SavedHistory saved = readSavedHistory(std::string_view(text.constData(), text.size()));
    QCOMPARE(linesOf(saved.entries), entries);
    QCOMPARE(saved.unreadLines, std::size_t(unread));
}

void HistoryCoreTest::changesKeepWhatTheyCannotRead()
{
    const std::string strange = "not an entry\n\xFF\xFE garbage\n";
    const std::string text = savedText(1, 3) + strange + savedText(4, 5);

    // Within the limit: the new entry after the others, every line kept in place.
    std::optional<std::string> next = withEntriesAdded(text, {numbered(6)}, 100, 1 << 20);
    QVERIFY(next);
    QCOMPARE(*next, text + savedLine(numbered(6)) + "\n");

    // Over the limit: the oldest entries go, the lines it cannot read stay.
    next = withEntriesAdded(text, {numbered(6), numbered(7)}, 4, 1 << 20);
    QVERIFY(next);
    QCOMPARE(*next, strange + savedText(4, 7));

    // Over the byte limit: older entries go for room; the newest is never dropped.
    const std::size_t room = strange.size() + savedText(5, 6).size();
    next = withEntriesAdded(text, {numbered(6)}, 100, room);
    QVERIFY(next);
    QCOMPARE(*next, strange + savedText(5, 6));
    // The new line "6+0=\t6\n" needs 7 bytes but only 3 are left beside the unreadable lines, so
    // no text is given and nothing is dropped.
    QVERIFY(!withEntriesAdded(text, {numbered(6)}, 100, strange.size() + 3));
}

void HistoryCoreTest::newestHundredKept()
{
    FakeHistoryStore store;
    store.text = savedText(1, 99);
    CalcHistory history(store);
    // 99 saved entries plus one make 100, and a save that succeeds brings no notice.
    QVERIFY(history.add(numbered(100)).empty());
    QCOMPARE(history.entries().size(), std::size_t(100));
    QVERIFY(history.add(numbered(101)).empty());
    QVERIFY(history.add(numbered(102)).empty());

    // After two more, the count stays at kLimit: entries 1 and 2 have gone, and the saved text
    // matches the entries in memory.
    QCOMPARE(history.entries().size(), CalcHistory::kLimit);
    QCOMPARE(history.entries().front(), numbered(3));
    QCOMPARE(history.entries().back(), numbered(102));
    QCOMPARE(*store.text, savedText(3, 102));
}

void HistoryCoreTest::readOnceWhenFirstNeeded()
{
    FakeHistoryStore store;
    store.text = savedText(1, 2);
    CalcHistory history(store);
    // Building the history reads nothing; the first add reads the store, and the load and the add
    // after it read nothing more.
    QCOMPARE(store.reads, 0);
    QVERIFY(history.add(numbered(3)).empty());
    QVERIFY(history.load().empty());
    QVERIFY(history.add(numbered(4)).empty());
    QCOMPARE(store.reads, 1);
    QCOMPARE(linesOf(history.entries()), linesOf(std::vector{numbered(1), numbered(2), numbered(3), numbered(4)}));
    QCOMPARE(*store.text, savedText(1, 4));
}

// Nothing there can be used: the session's entries stay listed, nothing promises a
// save, and once the place can be used again they are saved without a word.
void HistoryCoreTest::unusableStoreToldOnce()
{
    FakeHistoryStore store;
    // A store with no text makes the fake report its place as unusable; the notice shows its path
    // and reason.
    store.text.reset();
    CalcHistory history(store);
    const std::vector<Notice> first = history.add(numbered(1));
    QCOMPARE(first.size(), std::size_t(1));
    QCOMPARE(q(first[0].shownText()), u"計算履歴のファイルを使えないため、計算履歴を保存できません。"
                               u"この回の計算履歴は、終了するまで計算履歴の画面に残ります。\n"
                               u"/home/user/.local/share/poteden/history.txt: ファイルではなくフォルダーです"_s);
    QCOMPARE(q(first[0].title), u"計算履歴"_s);
    // The second add brings no notice: an unusable store is reported once.
    QVERIFY(history.add(numbered(2)).empty());
    QCOMPARE(history.entries().size(), std::size_t(2));
    QVERIFY(!store.text);

    // Once the fake holds text again, the next add saves all three session entries without a
    // notice.
    store.text = std::string();
    QVERIFY(history.add(numbered(3)).empty());
    QCOMPARE(*store.text, savedText(1, 3));
}

void HistoryCoreTest::failedSaveRetriedAndToldOnce()
{
    FakeHistoryStore store;
    // With writes failing, the entry stays in memory and the notice promises another try at the
    // next calculation.
    store.writable = false;
    CalcHistory history(store);
    const std::vector<Notice> failed = history.add(numbered(1));
    QCOMPARE(failed.size(), std::size_t(1));
    QCOMPARE(q(failed[0].shownText()), u"計算履歴を保存できませんでした。次に計算したときにもう一度保存します。\n"
                                u"/home/user/.local/share/poteden/history.txt: ディスクに空きがありません"_s);
    // The same failure is not reported twice, and entry 2 waits in memory for the next save.
    QVERIFY(history.add(numbered(2)).empty());

    store.writable = true;
    QVERIFY(history.add(numbered(3)).empty());
    QCOMPARE(*store.text, savedText(1, 3));

    // A later failure is a new one, and told again.
    store.writable = false;
    // After a save that succeeded, a new failure counts as a new one and brings a notice again.
    QCOMPARE(history.add(numbered(4)).size(), std::size_t(1));
}

// A history too large to read shows its newest entries, and at once goes aside whole
// while a new one starts with them; the notice names both places and why.
void HistoryCoreTest::tooLargeHistorySetAside()
{
    FakeHistoryStore store;
    // With tooLarge set, the fake's text is the part of the file that can be read, beginning with
    // a line that is not an entry.
    const std::string newestPart = "not an entry\n" + savedText(1, 150);
    store.text = newestPart;
    store.tooLarge = true;
    CalcHistory history(store);
    const std::vector<Notice> notices = history.load();
    QCOMPARE(notices.size(), std::size_t(1));
    QCOMPARE(q(notices[0].shownText()), u"計算履歴のファイルを使い続けられないため、別の名前にして残し、新しいファイルを始めました。\n"
                                 u"理由: 大きすぎます\n"
                                 u"残したファイル: /home/user/.local/share/poteden/history.txt.bad-1\n"
                                 u"新しいファイル: /home/user/.local/share/poteden/history.txt"_s);
    // The whole text read is set aside exactly once.
    QCOMPARE(store.setAside, std::vector{newestPart});
    // Of the 150 readable entries, only the newest 100, entries 51 to 150, are kept, and the new
    // file holds only them, without the unreadable line.
    QCOMPARE(history.entries().front(), numbered(51));
    QCOMPARE(history.entries().back(), numbered(150));
    QCOMPARE(*store.text, savedText(51, 150));

    QVERIFY(history.add(numbered(151)).empty());
    // The next add drops entry 51 and sets nothing more aside.
    QCOMPARE(*store.text, savedText(52, 151));
    QCOMPARE(store.setAside.size(), std::size_t(1));
}

// Lines that cannot be read take the room the newest entry needs: rather than an
// older entry going for room, the history goes aside with them, and the readable
// entries go on in a new one. Nothing is lost and no save is promised in vain.
void HistoryCoreTest::unreadLinesLeavingNoRoomSetAside()
{
    FakeHistoryStore store;
    std::string full = savedText(1, 2);
    // Lines of 999 question marks and a newline, 1000 bytes each, are added while there is more
    // than 1000 bytes of room.
    while (full.size() + 1000 < CalcHistory::kMaxSavedBytes)
        full += std::string(999, '?') + "\n";
    // The last line brings the total to kMaxSavedBytes - 2 bytes, leaving too little room for the
    // 7-byte line of entry 3.
    full += std::string(CalcHistory::kMaxSavedBytes - 3 - full.size(), '?') + "\n";
    store.text = full;
    CalcHistory history(store);
    const std::vector<Notice> notices = history.add(numbered(3));
    QCOMPARE(notices.size(), std::size_t(1));
    QVERIFY(q(notices[0].shownText()).contains(u"\n理由: 読めない行のために、計算履歴が保存できる大きさに収まりません\n"_s));
    // The whole text goes aside, and the new text holds entries 1 and 2 followed by 3.
    QCOMPARE(store.setAside, std::vector{full});
    QCOMPARE(*store.text, savedText(1, 3));
    QVERIFY(history.add(numbered(4)).empty());
    QCOMPARE(*store.text, savedText(1, 4));
}

void HistoryCoreTest::clearing()
{
    FakeHistoryStore store;
    // The unreadable line goes as well: clearing leaves the saved text empty.
    store.text = savedText(1, 3) + "not an entry\n";
    CalcHistory history(store);
    QVERIFY(history.load().empty());
    QVERIFY(history.clear().empty());
    QVERIFY(history.entries().empty());
    QCOMPARE(*store.text, std::string());

    // Told every time it fails, as the user asked for it each time.
    QVERIFY(history.add(numbered(4)).empty());
    store.writable = false;
    for (int i = 0; i < 2; ++i) {
        const std::vector<Notice> notices = history.clear();
        QCOMPARE(notices.size(), std::size_t(1));
        QVERIFY(q(notices[0].shownText()).startsWith(u"保存された計算履歴を消去できませんでした。\n"_s));
    }
    // The entries in memory stay cleared even when the saved text could not be erased.
    QVERIFY(history.entries().empty());
}

QTEST_GUILESS_MAIN(HistoryCoreTest)
#include "history_core_test.moc"
