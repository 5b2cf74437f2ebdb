// Qt's own texts (standard buttons, the context menus of text boxes) are Japanese
// like the rest of the program, whatever language the user's environment names.
// CTest runs this under several LANG values.
#include "widgets/app_setup.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void contextMenu_data();
    void contextMenu();
    void standardButtons();
};

static QStringList actionTexts(QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);  // without the shortcut
    return texts;
}

void QtTextsTest::initTestCase()
{
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ja.qm"_s))
        QSKIP("Qt's Japanese translations are not installed (qt6-translations-l10n)");
    poteden::setupApplication();
}

void QtTextsTest::contextMenu_data()
{
    QTest::addColumn<std::shared_ptr<QWidget>>("textBox");
    // A one-line box and a many-line box take their menus from different parts of Qt.
    QTest::newRow("one-line text box") << std::shared_ptr<QWidget>(new QLineEdit(u"12"_s));
    QTest::newRow("many-line text box") << std::shared_ptr<QWidget>(new QPlainTextEdit(u"12"_s));
}

void QtTextsTest::contextMenu()
{
    QFETCH(std::shared_ptr<QWidget>, textBox);
    std::unique_ptr<QMenu> menu;
    if (auto* line = qobject_cast<QLineEdit*>(textBox.get()))
        menu.reset(line->createStandardContextMenu());
    else
        menu.reset(qobject_cast<QPlainTextEdit*>(textBox.get())->createStandardContextMenu());
    QCOMPARE(actionTexts(menu.get()), (QStringList{u"元に戻す(&U)"_s, u"やり直す(&R)"_s, u"切り取り(&T)"_s,
                                                   u"コピー(&C)"_s, u"貼り付け(&P)"_s, u"削除"_s,
                                                   u"すべてを選択"_s}));
}

void QtTextsTest::standardButtons()
{
    QMessageBox box(QMessageBox::Question, u"終了？"_s, u"マジでやめる？"_s,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), u"はい(&Y)"_s);
    QCOMPARE(box.button(QMessageBox::No)->text(), u"いいえ(&N)"_s);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"キャンセル"_s);
}

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
