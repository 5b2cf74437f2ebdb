#include "widgets/app_setup.h"
#include "widgets/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// A box must leave room for its whole title, since the window manager cuts a title
// that does not fit its frame.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { poteden::setupApplication(); }
    void wideEnoughForTheTitle_data();
    void wideEnoughForTheTitle();
};

void MessageBoxTest::wideEnoughForTheTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("application title") << u"計算エラー"_s << QString() << u"ぽてこ電卓２"_s;
    QTest::newRow("input error") << u"マイナスはダメだよ"_s << u"入力エラー"_s << u"入力エラー"_s;
    QTest::newRow("start error") << u"既に起動されています"_s << u"起動エラー"_s << u"起動エラー"_s;
}

void MessageBoxTest::wideEnoughForTheTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, shownTitle);
    int width = 0;
    QString seenTitle;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        width = box->width();
        seenTitle = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    poteden::showMessage(nullptr, text, title);
    QCOMPARE(seenTitle, shownTitle);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Room for the title in a bold face, plus the title bar's close button and margins.
    QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(shownTitle) + 80, qPrintable(QString::number(width)));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
