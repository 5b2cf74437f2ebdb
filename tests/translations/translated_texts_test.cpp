// Every text a user sees in a window went through the translation in the context
// lupdate filed it under. A translator that knows exactly the texts of the source
// language's file (context and text) wraps each in marks; a Japanese word outside
// the marks is a text no translation would reach: a literal nobody marked, a mark
// lupdate cannot read, or a lookup in the wrong context.
#include "about/frm_about.h"
#include "area/frm_area.h"
#include "game/frm_game.h"
#include "history/calc_history.h"
#include "history/frm_history.h"
#include "main_window/form_main.h"
#include "utilities/form_sub.h"
#include "viewer/frm_view.h"
#include "tests/common/box_answerer.h"
#include "tests/common/seen_texts.h"
#include "tests/translations/side_window_fakes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

using namespace Qt::StringLiterals;
using namespace poteden;

namespace {

constexpr QChar kOpen = u'⟦';
constexpr QChar kClose = u'⟧';

// Marks the texts of a .ts file, and only those.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QXmlStreamReader xml(&file);
        QString context;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                known_.insert(context + u'\x4' + xml.readElementText());
        }
    }

    bool isEmpty() const override { return known_.isEmpty(); }
    qsizetype count() const { return known_.size(); }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        if (known_.contains(QString::fromUtf8(context) + u'\x4' + source))
            return kOpen + source + kClose;
        return {};
    }

private:
    QSet<QString> known_;
};

// What is left of `text` once every marked part is taken out; a mark a label's cut
// left open runs to the end.
QString unmarked(const QString& text)
{
    static const QRegularExpression marked(u"⟦[^⟧]*(⟧|$)"_s);
    return QString(text).remove(marked);
}

bool hasJapanese(const QString& text)
{
    static const QRegularExpression words(u"[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF66}-\\x{FF9F}]"_s);
    return text.contains(words);
}

// The texts of `seen` that a translation did not reach.
QStringList untranslated(const QStringList& seen)
{
    QStringList left;
    for (const QString& text : seen) {
        if (hasJapanese(unmarked(text)) && !withoutLanguageNames(text).isEmpty())
            left << text;
    }
    return left;
}

// Every text of `window` a user sees or hears that a translation did not reach.
QStringList untranslated(const QWidget& window) { return untranslated(seenTexts(window)); }

}  // namespace

class TranslatedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(translator_.count() > 0);
        QVERIFY(QCoreApplication::installTranslator(&translator_));
    }

    void windowsShowOnlyTranslatedTexts_data()
    {
        QTest::addColumn<QString>("which");
        for (const char* which : {"calculator", "area", "utilities", "viewer", "game", "version", "history"})
            QTest::newRow(which) << QString::fromLatin1(which);
    }

    void windowsShowOnlyTranslatedTexts()
    {
        QFETCH(QString, which);
        const std::unique_ptr<QWidget> window = open(which);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList left = untranslated(*window);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u" | ")));
    }

    // What a core hands the window, a box or an answer, is translated where it is shown.
    void coreTextsAreTranslatedWhereShown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::newRow("refusal box") << QString() << u"cmdSubPrime"_s;
        QTest::newRow("prime answer") << u"7"_s << u"cmdSubPrime"_s;
        QTest::newRow("leap-year answer") << u"2000"_s << u"cmdSubLeapY"_s;
    }

    void coreTextsAreTranslatedWhereShown()
    {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        FormSub window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* input = window.findChild<QLineEdit*>(u"TxtSubInput"_s);
        auto* button = window.findChild<QPushButton*>(key);
        QVERIFY(input && button);
        input->setText(typed);

        BoxAnswerer boxes;
        QTest::mouseClick(button, Qt::LeftButton);

        QStringList seen = {window.findChild<QLabel*>(u"lblSubAnswer"_s)->text()};
        for (const SeenBox& box : boxes.seen())
            seen << box.text << box.title;
        QCOMPARE(boxes.seen().size(), typed.isEmpty() ? 1 : 0);
        QVERIFY(hasJapanese(seen.join(QString())));
        const QStringList left = untranslated(seen);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u" | ")));
    }

    // A box a core composes around a folder's name: its template is looked up, and the
    // name goes in after.
    void composedBoxIsTranslatedAroundItsArguments()
    {
        const std::unique_ptr<QWidget> window = open(u"viewer"_s);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        fakes_.viewerFiles.failingFolders[QFile::encodeName(fakes_.folder.path()).toStdString()] = std::errc::io_error;
        auto healed = qScopeGuard([this] { fakes_.viewerFiles.failingFolders.clear(); });

        BoxAnswerer boxes;
        viewertest::pictureMode(*window);
        QTRY_COMPARE(boxes.seen().size(), 1);
        const SeenBox& box = boxes.seen()[0];
        QVERIFY(box.text.startsWith(kOpen + fakes_.folder.path() + u" を開けません: "_s));
        const QStringList left = untranslated({box.text, box.title});
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u" | ")));
    }

    void theCheckSeesAnUnmarkedText()
    {
        QLabel label(u"⟦計算履歴⟧ 残りタイム"_s);
        QCOMPARE(untranslated(label), QStringList{label.text()});
    }

private:
    std::unique_ptr<QWidget> open(const QString& which)
    {
        if (which == u"calculator")
            return std::make_unique<FormMain>();
        if (which == u"area")
            return std::make_unique<frmArea>(frmArea::Services{});
        if (which == u"utilities")
            return std::make_unique<FormSub>();
        if (which == u"viewer")
            return fakes_.viewer();
        if (which == u"game")
            return fakes_.game();
        if (which == u"version")
            return std::make_unique<frmAbout>(Opener{});
        return fakes_.history();
    }

    MarkingTranslator translator_{QStringLiteral(POTEDEN_SOURCE_TEXTS)};
    SideWindowFakes fakes_;
};

QTEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
