#include "history/frm_history.h"
#include "history/history_text.h"
#include "main_window/form_main.h"
#include "platform/history_file.h"
#include "widgets/app_setup.h"
#include "tests/common/box_answerer.h"
#include "tests/common/popup_chooser.h"
#include "tests/engine/key_sequence.h"
#include "history_fakes.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using poteden::FormMain;
using poteden::frmHistory;

namespace {

std::string savedText(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += poteden::savedLine({std::to_string(i) + "+0=", std::to_string(i)}) + "\n";
    return text;
}

QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

}  // namespace

class FrmHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuItemAndNothingReadAtStart();
    void calculationAppearsAndRecalls();
    void linesArriveWithoutTakingTheFocus();
    void newestHundredListed();
    void copying_data();
    void copying();
    void escapeKeepsItOpen();
    void clearingAll_data();
    void clearingAll();
    void accessibleTexts();
    void unreadableHistoryToldOnce();
    void savedHistorySurvivesRestart();

private:
    void makeWindow(poteden::HistoryStore& store);
    void clickKeys(const QString& sequence);
    frmHistory* openHistory();
    QListWidget* list() const { return history->findChild<QListWidget*>(u"lstHistory"_s); }
    QString mainLine() const { return w->findChild<QLabel*>(u"lblCalc"_s)->text(); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    FakeHistoryStore store;
    std::unique_ptr<FormMain> w;
    frmHistory* history = nullptr;
};

void FrmHistoryTest::initTestCase()
{
    poteden::setupApplication();
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void FrmHistoryTest::init()
{
    store = FakeHistoryStore();
    makeWindow(store);
}

void FrmHistoryTest::cleanup()
{
    history = nullptr;
    w.reset();
}

void FrmHistoryTest::makeWindow(poteden::HistoryStore& historyStore)
{
    history = nullptr;
    w = std::make_unique<FormMain>();
    w->wireHistory(historyStore);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void FrmHistoryTest::clickKeys(const QString& sequence)
{
    for (const int index : keys(sequence))
        QTest::mouseClick(w->findChild<QPushButton*>(u"cmdCalc_%1"_s.arg(index)), Qt::LeftButton);
}

frmHistory* FrmHistoryTest::openHistory()
{
    QAction* item = w->findChild<QAction*>(u"mnuHistory"_s);
    if (!item || !item->isEnabled() || item->text() != u"計算履歴(&R)"_s)
        return nullptr;
    item->trigger();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<frmHistory*>(window); found && found->isVisible())
            history = found;
    }
    if (history && !QTest::qWaitForWindowActive(history))
        return nullptr;
    return history;
}

void FrmHistoryTest::clickRow(int row, Qt::KeyboardModifiers modifiers)
{
    QListWidget* lines = list();
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, modifiers, lines->visualItemRect(lines->item(row)).center());
}

void FrmHistoryTest::menuItemAndNothingReadAtStart()
{
    FormMain plain;
    QVERIFY(!plain.findChild<QAction*>(u"mnuHistory"_s)->isEnabled());
    // The menu lists it last under "他画面へ".
    auto* other = plain.findChild<QMenu*>(u"mnuOther"_s);
    QCOMPARE(other->actions().constLast()->objectName(), u"mnuHistory"_s);
    QCOMPARE(store.reads, 0);
}

void FrmHistoryTest::calculationAppearsAndRecalls()
{
    clickKeys(u"7 × 6 = 1 + 1 ="_s);
    QVERIFY(openHistory());
    QCOMPARE(rows(list()), (QStringList{u"7×6= 42"_s, u"1+1= 2"_s}));
    QCOMPARE(list()->currentRow(), 1);
    QCOMPARE(list()->font().pointSizeF(), 11.25);
    QVERIFY(list()->font().bold());

    // Enter on a line enters its answer as the operand being typed.
    clickRow(0);
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(mainLine(), u"42"_s);
    QCOMPARE(w->engine().formulaLine(), std::string("42"));
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // It goes on as a typed number would: 42 + 2 = 44.
    clickKeys(u"+"_s);
    // A double click as the mouse makes it: the first click, then the second.
    clickRow(1);
    QListWidget* lines = list();
    QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, lines->visualItemRect(lines->item(1)).center());
    QCOMPARE(mainLine(), u"2"_s);
    clickKeys(u"="_s);
    QCOMPARE(mainLine(), u"44"_s);
    QCOMPARE(rows(list()).constLast(), u"42+2= 44"_s);
}

void FrmHistoryTest::linesArriveWithoutTakingTheFocus()
{
    store.text = savedText(40);
    QVERIFY(openHistory());
    QVERIFY(list()->verticalScrollBar()->maximum() > 0);
    QCOMPARE(list()->verticalScrollBar()->value(), list()->verticalScrollBar()->maximum());
    list()->scrollToTop();

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    clickKeys(u"3 × 3 ="_s);
    QCOMPARE(rows(list()).constLast(), u"3×3= 9"_s);
    QCOMPARE(list()->count(), 41);
    QCOMPARE(list()->verticalScrollBar()->value(), list()->verticalScrollBar()->maximum());
    QCOMPARE(QApplication::activeWindow(), w.get());
    QVERIFY(w->findChild<QPushButton*>(u"cmdCalc_41"_s)->hasFocus());
}

void FrmHistoryTest::newestHundredListed()
{
    store.text = savedText(100);
    QVERIFY(openHistory());
    QCOMPARE(list()->count(), 100);
    clickKeys(u"2 × 2 ="_s);
    QCOMPARE(list()->count(), 100);
    QCOMPARE(list()->item(0)->text(), u"2+0= 2"_s);
    QCOMPARE(list()->item(99)->text(), u"2×2= 4"_s);
}

void FrmHistoryTest::copying_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Ctrl+C, one line") << u"ctrl+c"_s << QList<int>{1} << u"1+1= 2"_s;
    QTest::newRow("Ctrl+C, lines in their order") << u"ctrl+c"_s << QList<int>{2, 0} << u"7×6= 42\n3×3= 9"_s;
    QTest::newRow("コピー on a right click") << u"menu"_s << QList<int>{0} << u"7×6= 42"_s;
}

void FrmHistoryTest::copying()
{
    QFETCH(QString, how);
    QFETCH(QList<int>, selected);
    QFETCH(QString, expected);
    clickKeys(u"7 × 6 = 1 + 1 = 3 × 3 ="_s);
    QVERIFY(openHistory());
    QGuiApplication::clipboard()->setText(u"before"_s);
    clickRow(selected[0]);
    for (int i = 1; i < selected.size(); ++i)
        clickRow(selected[i], Qt::ControlModifier);

    if (how == u"ctrl+c"_s) {
        QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    } else {
        PopupChooser chooser(u"コピー"_s);
        const QPoint at = list()->visualItemRect(list()->item(selected[0])).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list()->viewport(), &event);
        QVERIFY(chooser.chosen());
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void FrmHistoryTest::escapeKeepsItOpen()
{
    clickKeys(u"7 × 6 ="_s);
    QVERIFY(openHistory());
    QTest::keyClick(list(), Qt::Key_Escape);
    QTest::keyClick(history->findChild<QPushButton*>(u"cmdClearAll"_s), Qt::Key_Escape);
    QVERIFY(history->isVisible());

    // The close box closes it; the menu shows it again as it was.
    QVERIFY(history->close());
    QVERIFY(!history->isVisible());
    clickKeys(u"1 + 1 ="_s);
    frmHistory* again = history;
    QCOMPARE(openHistory(), again);
    QCOMPARE(rows(list()), (QStringList{u"7×6= 42"_s, u"1+1= 2"_s}));

    // It goes with the calculator.
    w->close();
    QVERIFY(!history->isVisible());
}

void FrmHistoryTest::clearingAll_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void FrmHistoryTest::clearingAll()
{
    QFETCH(bool, yes);
    store.text = savedText(3);
    QVERIFY(openHistory());
    auto* note = history->findChild<QLabel*>(u"lblEmpty"_s);
    QVERIFY(!note->isVisible());

    BoxAnswerer boxes(yes ? QMessageBox::Yes : QMessageBox::No);
    QTest::mouseClick(history->findChild<QPushButton*>(u"cmdClearAll"_s), Qt::LeftButton);
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, u"計算履歴をすべて消去しますか？"_s);
    QCOMPARE(list()->count(), yes ? 0 : 3);
    QCOMPARE(*store.text, yes ? std::string() : savedText(3));
    QCOMPARE(note->isVisible(), yes);
    QCOMPARE(note->text(), u"計算履歴はまだありません"_s);
}

void FrmHistoryTest::accessibleTexts()
{
    clickKeys(u"7 × 6 ="_s);
    QVERIFY(openHistory());
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(list());
    QVERIFY(lines);
    QCOMPARE(lines->text(QAccessible::Name), u"計算履歴"_s);
    QVERIFY(lines->text(QAccessible::Description).contains(u"Enter"_s));
    QCOMPARE(lines->childCount(), 1);
    QCOMPARE(lines->child(0)->text(QAccessible::Name), u"式 7×6=、答え 42"_s);
    QCOMPARE(history->windowTitle(), u"ぽてこ電卓２ 計算履歴"_s);
}

void FrmHistoryTest::unreadableHistoryToldOnce()
{
    store.text.reset();
    BoxAnswerer boxes;
    clickKeys(u"7 × 6 = 1 + 1 ="_s);
    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(boxes.seen()[0].text.startsWith(u"計算履歴のファイルを読めないため"_s));
    QCOMPARE(boxes.seen()[0].title, u"計算履歴"_s);
    QVERIFY(openHistory());
    QCOMPARE(rows(list()), (QStringList{u"7×6= 42"_s, u"1+1= 2"_s}));
    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(!store.text);
}

// The real file, through two lives of the calculator.
void FrmHistoryTest::savedHistorySurvivesRestart()
{
    QTemporaryDir data;
    const QString fileName = data.filePath(u"poteden/history.txt"_s);
    {
        poteden::HistoryFile file(fileName);
        makeWindow(file);
        clickKeys(u"9 \\ 2 = 5 !"_s);
        w.reset();
    }
    QFile saved(fileName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), "9\\\\2=\t4\n5!=\t120\n"_ba);

    poteden::HistoryFile file(fileName);
    makeWindow(file);
    QVERIFY(openHistory());
    QCOMPARE(rows(list()), (QStringList{u"9\\2= 4"_s, u"5!= 120"_s}));
    w.reset();
}

QTEST_MAIN(FrmHistoryTest)
#include "frm_history_test.moc"
