// The interface in English: every window, in the states a user meets it in, and the
// boxes it shows, speak English in every caption, menu, tooltip and accessible name,
// and Qt's own buttons follow. The longer English texts still fit their controls. Only the product's Japanese name on the version
// window stays, and key symbols drawn in full-width letters ("Ｃ", "＝") are symbols,
// not words.
#include "about/frm_about.h"
#include "area/frm_area.h"
#include "area/shape_diagrams.h"
#include "game/frm_game.h"
#include "help/help_texts.h"
#include "help/text_window.h"
#include "history/calc_history.h"
#include "history/frm_history.h"
#include "main_window/form_main.h"
#include "utilities/form_sub.h"
#include "viewer/frm_view.h"
#include "widgets/app_setup.h"
#include "tests/common/box_answerer.h"
#include "tests/common/find_control.h"
#include "tests/game/count_down.h"
#include "tests/common/seen_texts.h"
#include "tests/translations/side_window_fakes.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;
using namespace poteden;

namespace {

// Kana, kanji, Japanese punctuation and half-width kana anywhere; full-width letters
// and signs unless one stands alone as a key's symbol.
bool hasJapanese(const QString& text)
{
    static const QRegularExpression keySymbol(u"(^|\\s)[\\x{FF01}-\\x{FF5E}](?=\\s|$)"_s);
    static const QRegularExpression japanese(
        u"[\\x{3000}-\\x{30FF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{FF01}-\\x{FF9F}]"_s);
    return QString(text).remove(keySymbol).contains(japanese);
}

// The texts of `seen` that are not in English, but for those `allowed`: the
// settings menu names the languages each in its own.
QStringList notEnglish(const QStringList& seen, const QStringList& allowed = {})
{
    QStringList left;
    for (const QString& text : seen) {
        if (hasJapanese(withoutLanguageNames(text)) && !allowed.contains(text))
            left << text;
    }
    return left;
}

// The captions of `window`'s buttons and labels that their control cuts: wider than
// the room it gives them, or, wrapped, taller. A label the kit fitted and still had to
// cut shows a visible "…" and its whole text as the tooltip, and counts as whole.
QStringList cutTexts(const QWidget& window)
{
    QStringList cut;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString text = QString(button->text()).remove(u'&');
        if (!button->isVisible() || text.isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (QFontMetrics(button->font()).horizontalAdvance(text) > room.width())
            cut << text;
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisible() || text.isEmpty() || (text.contains(u'…') && !label->toolTip().isEmpty()))
            continue;
        const QRect room = label->contentsRect();
        const bool tooLarge = label->wordWrap() ? label->heightForWidth(room.width()) > room.height()
                                                : QFontMetrics(label->font()).horizontalAdvance(text) > room.width();
        if (tooLarge)
            cut << text;
    }
    return cut;
}

// Every box a test's action opened, its text, title and buttons.
QStringList boxTexts(const BoxAnswerer& boxes, const QStringList& buttons)
{
    QStringList texts = buttons;
    for (const SeenBox& box : boxes.seen())
        texts << box.text << box.title;
    return texts;
}

}  // namespace

class EnglishInterfaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setupApplication(InterfaceLanguage::English);
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    void windowsSpeakEnglish_data()
    {
        QTest::addColumn<QString>("which");
        for (const char* which : {"calculator", "key table", "area with its diagrams", "utilities with an answer",
                                  "viewer of text", "viewer of pictures", "game as it opens", "game running",
                                  "game over", "version", "history", "help guide", "read-me"})
            QTest::newRow(which) << QString::fromLatin1(which);
    }

    void windowsSpeakEnglish()
    {
        QFETCH(QString, which);
        QStringList allowed;
        BoxAnswerer boxes;
        const std::unique_ptr<QWidget> window = open(which, allowed);
        QVERIFY(window);
        QStringList seen = seenTexts(*window);
        if (const auto* text = qobject_cast<const TextWindow*>(window.get()))
            seen << text->text();
        // A diagram view has no meta-object of its own: findChildren would take any frame for one.
        for (const QFrame* frame : window->findChildren<QFrame*>()) {
            if (const auto* view = dynamic_cast<const DiagramView*>(frame)) {
                for (const DiagramLabel& label : diagramScene(view->diagram()).labels)
                    seen << label.text;
            }
        }
        const QStringList left = notEnglish(seen + boxTexts(boxes, {}), allowed);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u" | ")));
        const QStringList cut = cutTexts(*window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | ")));
    }

    // The boxes the windows show, with Qt's own buttons.
    void boxesSpeakEnglish_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("calculation error") << u"calculation error"_s << QStringList{u"OK"_s};
        QTest::newRow("the question before exiting") << u"exit"_s << QStringList{u"&Yes"_s, u"&No"_s};
        QTest::newRow("a number refused") << u"refused number"_s << QStringList{u"OK"_s};
        QTest::newRow("a measurement missing") << u"missing measurement"_s << QStringList{u"OK"_s};
        QTest::newRow("a folder that cannot be opened") << u"unopenable folder"_s << QStringList{u"OK"_s};
    }

    void boxesSpeakEnglish()
    {
        QFETCH(QString, which);
        QFETCH(QStringList, buttons);
        QStringList shownButtons;
        BoxAnswerer boxes(QMessageBox::No, [&shownButtons] {
            for (const QAbstractButton* button : QApplication::activeModalWidget()->findChildren<QAbstractButton*>())
                shownButtons << button->text();
        });
        const std::unique_ptr<QWidget> window = showBox(which);
        QTRY_COMPARE(boxes.seen().size(), 1);
        QCOMPARE(shownButtons, buttons);
        const QStringList left = notEnglish(boxTexts(boxes, shownButtons));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u" | ")));
    }

private:
    template <class Window>
    std::unique_ptr<Window> shown(std::unique_ptr<Window> window)
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    std::unique_ptr<frmView> viewer() { return shown(fakes_.viewer()); }

    std::unique_ptr<frmGame> game()
    {
        auto window = shown(fakes_.game());
        gametest::holdCountDown(*window);
        return window;
    }

    // `which` window in the state the row names; `allowed` gets the Japanese it may show.
    std::unique_ptr<QWidget> open(const QString& which, QStringList& allowed)
    {
        if (which == u"calculator")
            return shown(std::make_unique<FormMain>());
        if (which == u"key table") {
            auto window = shown(std::make_unique<FormMain>());
            QTest::mouseClick(control<QPushButton>(*window, u"cmdViewHelp"_s), Qt::LeftButton);
            return window;
        }
        if (which == u"area with its diagrams") {
            // The longest heading: the rectangular pyramid's volume, of height, length and width.
            auto window = shown(std::make_unique<frmArea>(frmArea::Services{}));
            for (const QString& box : {u"txtInput_0"_s, u"txtInput_3"_s, u"txtInput_4"_s})
                control<QLineEdit>(*window, box)->setText(u"3"_s);
            QTest::mouseClick(control<QPushButton>(*window, u"cmdCalc_9"_s), Qt::LeftButton);
            window->findChild<QAction*>(u"mnuSubView"_s)->trigger();
            return window;
        }
        if (which == u"utilities with an answer") {
            auto window = shown(std::make_unique<FormSub>());
            control<QLineEdit>(*window, u"TxtSubInput"_s)->setText(u"2000"_s);
            QTest::mouseClick(control<QPushButton>(*window, u"cmdSubLeapY"_s), Qt::LeftButton);
            return window;
        }
        if (which == u"viewer of text")
            return viewer();
        if (which == u"viewer of pictures") {
            auto window = viewer();
            viewertest::pictureMode(*window);
            return window;
        }
        if (which == u"game as it opens")
            return game();
        if (which == u"game running" || which == u"game over") {
            auto window = game();
            QTest::mouseClick(control<QPushButton>(*window, u"cmdStart"_s), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(*window, u"cmdPush_0"_s), Qt::LeftButton);
            if (which == u"game over") {
                for (int second = 0; second < 20; ++second)
                    gametest::tick(gametest::countDown(*window));
            }
            return window;
        }
        if (which == u"version") {
            allowed << u"ぽてこ電卓 ２"_s;
            return shown(std::make_unique<frmAbout>(Opener{}));
        }
        if (which == u"history") {
            fakes_.calculations.add({"7×6=", "42"});
            return shown(fakes_.history());
        }
        if (which == u"help guide") {
            const HelpText guide = guideFor(HelpTopic::AreaWindow);
            return shown(std::make_unique<TextWindow>(guide.title, guide.text));
        }
        QFile readme(QStringLiteral(POTEDEN_SOURCE_DIR "/app/") + readmeNames().constFirst());
        if (!readme.open(QIODevice::ReadOnly))
            return nullptr;
        return shown(std::make_unique<TextWindow>(u"Poteko Calculator 2 Help"_s, QString::fromUtf8(readme.readAll())));
    }

    std::unique_ptr<QWidget> showBox(const QString& which)
    {
        if (which == u"calculation error" || which == u"exit") {
            auto window = shown(std::make_unique<FormMain>());
            if (which == u"exit") {
                QMenuBar* bar = window->menuBar();
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  bar->actionGeometry(window->findChild<QAction*>(u"mnuExit"_s)).center());
            } else {
                for (int key : {Qt::Key_1, Qt::Key_Slash, Qt::Key_0, Qt::Key_Enter})
                    QTest::keyClick(window.get(), Qt::Key(key), Qt::KeypadModifier);
            }
            return window;
        }
        if (which == u"refused number") {
            auto window = shown(std::make_unique<FormSub>());
            QTest::mouseClick(control<QPushButton>(*window, u"cmdSubPrime"_s), Qt::LeftButton);
            return window;
        }
        if (which == u"missing measurement") {
            auto window = shown(std::make_unique<frmArea>(frmArea::Services{}));
            QTest::mouseClick(control<QPushButton>(*window, u"cmdCalc_0"_s), Qt::LeftButton);
            return window;
        }
        auto window = viewer();
        fakes_.viewerFiles.failingFolders[QFile::encodeName(fakes_.folder.path()).toStdString()] = std::errc::permission_denied;
        viewertest::pictureMode(*window);
        return window;
    }

    SideWindowFakes fakes_;
};

QTEST_MAIN(EnglishInterfaceTest)
#include "english_interface_test.moc"
