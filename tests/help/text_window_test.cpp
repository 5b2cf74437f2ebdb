// The help texts and their window: the guide names what the area window really
// has, the window shows a text that cannot be changed, and the read-me is read
// only from a regular file of reasonable size.
#include "area/frm_area.h"
#include "help/help_texts.h"
#include "help/text_window.h"
#include "widgets/app_setup.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace poteden;
using namespace Qt::StringLiterals;

namespace {

// The guide writes captions without the '&' that marks an access key, so it is taken out before
// the text is searched.
QString withoutAccessKey(QString caption) { return caption.remove(u'&'); }

// Every caption a user of the area window meets: the measures over the boxes, the
// keys, and the items of the menu bar and its menus.
QStringList areaWindowCaptions()
{
    frmArea window;
    QStringList captions;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Only labels whose object names begin with "Label" are taken; other labels on the window
        // are not required to appear in the guide.
        if (label->objectName().startsWith(u"Label"_s))
            captions << label->text();
    }
    for (const QPushButton* key : window.findChildren<QPushButton*>())
        captions << withoutAccessKey(key->text());
    for (const QAction* item : window.findChildren<QAction*>()) {
        // Actions with empty text, such as menu separators, are left out so that an empty string
        // does not match every guide trivially.
        if (!item->text().isEmpty())
            captions << withoutAccessKey(item->text());
    }
    return captions;
}

}  // namespace

class TextWindowTest : public QObject {
    Q_OBJECT

private slots:
    // setupApplication runs once before any window is built, so every test sees the same
    // application setup.
    void initTestCase() { setupApplication(); }

    void areaGuideNamesEveryControl()
    {
        const HelpText guide = guideFor(HelpTopic::AreaWindow, QLocale(QLocale::Japanese, QLocale::Japan));
        QCOMPARE(guide.title, u"ぽてこ電卓２ 面積・体積計算 そうさほうほう"_s);
        const QStringList captions = areaWindowCaptions();
        // A lower bound on the count keeps the loop below from passing vacuously when the window
        // finds no controls.
        QVERIFY(captions.size() >= 6 + 12 + 6);
        for (const QString& caption : captions)
            QVERIFY2(guide.text.contains(caption), qPrintable(caption));
        // A language the guide is not written in gets the Japanese one.
        QCOMPARE(guideFor(HelpTopic::AreaWindow, QLocale(QLocale::German, QLocale::Germany)).text, guide.text);
    }

    void windowShowsTextReadOnly()
    {
        const QString text = u"■ 見出し\n  本文の一行目\n"_s;
        TextWindow window(u"ぽてこ電卓２ ヘルプ"_s, text);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.windowTitle(), u"ぽてこ電卓２ ヘルプ"_s);
        auto* body = window.findChild<QPlainTextEdit*>(u"txtText"_s);
        auto* close = window.findChild<QPushButton*>(u"cmdClose"_s);
        QVERIFY(body && close);
        QVERIFY(!body->accessibleName().isEmpty());
        QVERIFY(!close->accessibleName().isEmpty());
        // The body must hold the focus on opening, so the keys sent below reach the text field
        // itself.
        QVERIFY(body->hasFocus());

        // Typing, Delete and Ctrl+V each try a different way of changing the text; both the
        // window's stored text and the widget's content must still equal the original.
        QTest::keyClicks(body, u"abc"_s);
        QTest::keyClick(body, Qt::Key_Delete);
        QTest::keyClick(body, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window.text(), text);
        QCOMPARE(body->toPlainText(), text);
        // Japanese in a fixed-width font that has it.
        QVERIFY(QFontMetrics(body->font()).inFontUcs4(0x672C));  // 本
    }

    void closing_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("閉じる") << false;
        QTest::newRow("Esc") << true;
    }

    // Each row closes the window one way: the close button, or Esc pressed in the text field.
    void closing()
    {
        QFETCH(bool, byEscape);
        TextWindow window(u"title"_s, u"text"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (byEscape)
            QTest::keyClick(window.findChild<QPlainTextEdit*>(u"txtText"_s), Qt::Key_Escape);
        else
            QTest::mouseClick(window.findChild<QPushButton*>(u"cmdClose"_s), Qt::LeftButton);
        // QTRY_VERIFY keeps the event loop running until the window is hidden or the timeout
        // passes, so a close that waits on queued events still counts.
        QTRY_VERIFY(!window.isVisible());
    }

    void readHelpFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::newRow("UTF-8 text") << u"text"_s << true;
        QTest::newRow("missing") << u"missing"_s << false;
        QTest::newRow("a folder") << u"folder"_s << false;
        // A FIFO with no writer blocks a plain open for reading, so a reader that opened it
        // without checking the file type would hang this test.
        QTest::newRow("a FIFO, which must not block") << u"fifo"_s << false;
        QTest::newRow("larger than a read-me") << u"large"_s << false;
    }

    void readHelpFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Readme.txt"_s);
        const QByteArray text = "ぽてこ電卓２  使い方\n\n■ 起動と終了\n"_ba;
        if (kind == u"text"_s || kind == u"large"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The large file is kMaxHelpFileBytes + 1 bytes, one byte over the limit, so the size
            // check is tested at its edge.
            file.write(kind == u"text"_s ? text : QByteArray(kMaxHelpFileBytes + 1, 'x'));
        } else if (kind == u"folder"_s) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == u"fifo"_s) {
            // mkfifo returns 0 on success; the FIFO gets mode 0600 and never has a writer.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        const std::optional<QString> read = poteden::readHelpFile(path);
        QCOMPARE(read.has_value(), readable);
        // Only the readable case has content to compare; it must come back as the written bytes
        // decoded as UTF-8.
        if (readable)
            QCOMPARE(*read, QString::fromUtf8(text));
    }
};

QTEST_MAIN(TextWindowTest)
#include "text_window_test.moc"
