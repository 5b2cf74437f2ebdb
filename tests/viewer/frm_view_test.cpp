// The viewer as a user works it: its look and keys, the three lists, text display
// and text drops, driven through the real widgets and real drag events.
#include "viewer_fixture.h"

#include "tests/common/permissions_enforced.h"

#include <QElapsedTimer>
#include <QScopeGuard>

using namespace poteden;
using namespace viewertest;

class FrmViewTest : public QObject {
    Q_OBJECT

private slots:
    // Every test opens its own form through files_.open(), so the application is set up once
    // before the first of them.
    void initTestCase() { setupApplication(); }
    void look();
    void focusAndKeys();
    void startsInTheApplicationFolder();
    void listClickShowsText_data();
    void listClickShowsText();
    void fileListKeys();
    void clickOnSelectedFileReadsItAgain();
    void refilledListStartsAtTheTop();
    void listClickRefusals_data();
    void listClickRefusals();
    void modeSwitchKeepsTextAndPicture();
    void textDrops();
    void folderAndVolumeChoice();
    void unopenableFolder_data();
    void unopenableFolder();

private:
    // The sample files every test reads. Tests that add files or folders remove them before
    // ending, so the listings other tests compare stay as they are.
    SampleFolder files_;
};

void FrmViewTest::look()
{
    auto form = files_.open();
    QCOMPARE(form->windowTitle(), QString::fromUtf8("簡易ビューワ"));
    // The window has only a close button and its minimum size equals its maximum size, so it
    // cannot be resized; its icon is set and differs from the application's icon.
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(form->size(), twipsSize(6285, 6270));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(form->windowIcon().cacheKey() != appIcon().cacheKey());

    // Each named control's rectangle in twips, compared after toPixels with its real geometry.
    // txtDisp and Frame share one rectangle. The picture controls are placed inside Frame, so
    // PicView starts at 0,0 and the scroll bars and cmdDummy run along its right and bottom edges.
    const struct {
        const char* name;
        Twips rect;
    } places[] = {
        {"optType_0", {120, 120, 1035, 195}}, {"optType_1", {1320, 120, 1035, 195}},
        {"cmdExit", {3120, 60, 3015, 375}},   {"DriveSelect", {60, 420, 2955, 300}},
        {"DirSelect", {60, 840, 2955, 1560}}, {"FileSelect", {3060, 480, 3135, 1890}},
        {"txtDisp", {60, 2460, 6135, 3735}},  {"Frame", {60, 2460, 6135, 3735}},
        {"PicView", {0, 0, 5895, 3495}},      {"VScrol", {5880, 0, 255, 3495}},
        {"HScrol", {0, 3480, 5895, 255}},     {"cmdDummy", {5880, 3480, 255, 255}},
    };
    for (const auto& p : places)
        QCOMPARE(control(*form, p.name)->geometry(), toPixels(p.rect));
    QCOMPARE(control<QRadioButton>(*form, "optType_0")->text(), QString::fromUtf8("テキスト"));
    QCOMPARE(control<QRadioButton>(*form, "optType_1")->text(), QString::fromUtf8("画像"));
    QCOMPARE(control<QPushButton>(*form, "cmdExit")->text(), QString::fromUtf8("終了(&X)"));
    QCOMPARE(control<QPushButton>(*form, "cmdDummy")->text(), QString::fromUtf8("×"));

    // Stacking, top first: the window's controls, then the frame's at start.
    const auto stacking = [](QWidget* parent) {
        QStringList names;
        // QObject::children() keeps widgets in stacking order, bottom first, so prepending each
        // one yields top first; unnamed internal widgets are left out.
        for (QObject* child : parent->children())
            if (child->isWidgetType() && !child->objectName().isEmpty())
                names.prepend(child->objectName());
        return names;
    };
    // Frame is above every other control, so when shown it covers txtDisp, which lies at the
    // bottom.
    QCOMPARE(stacking(form.get()), (QStringList{"Frame", "cmdExit", "optType_0", "optType_1", "DriveSelect",
                                                "DirSelect", "FileSelect", "txtDisp"}));
    QCOMPARE(stacking(control(*form, "Frame")), (QStringList{"lblLoading", "cmdDummy", "PicView", "VScrol", "HScrol"}));
    QVERIFY(control(*form, "lblLoading")->isHidden());

    auto* text = control<QPlainTextEdit>(*form, "txtDisp");
    // The text box starts with Text1 and is editable. It keeps long lines unwrapped with both
    // scroll bars always shown, and the frame stays hidden in text mode.
    QCOMPARE(text->toPlainText(), QStringLiteral("Text1"));
    QVERIFY(!text->isReadOnly());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!control(*form, "Frame")->isVisible());
}

void FrmViewTest::focusAndKeys()
{
    auto form = files_.open();
    QWidget* text = control(*form, "txtDisp");
    QCOMPARE(QApplication::focusWidget(), text);

    const QStringList order{"txtDisp", "FileSelect", "DirSelect", "DriveSelect", "optType_1", "optType_0",
                            "cmdExit", "HScrol", "VScrol", "PicView", "cmdDummy"};
    QStringList chain;
    // Walks the focus chain once round from the text box, keeping only the listed names so other
    // widgets in the chain are skipped; what remains must be the listed tab order.
    for (QWidget* w = text->nextInFocusChain(); w != text; w = w->nextInFocusChain())
        if (order.contains(w->objectName()))
            chain << w->objectName();
    QCOMPARE(QStringList{"txtDisp"} + chain, order);

    // Tab in the editable text box moves focus on instead of inserting a tab character, so the
    // text stays Text1.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(*form, "FileSelect"));
    QCOMPARE(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText(), QStringLiteral("Text1"));

    // Escape leaves the form open, while cmdExit closes it with the QDialog result Rejected.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(form->isVisible());

    QTest::mouseClick(control(*form, "cmdExit"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Rejected));
}

void FrmViewTest::startsInTheApplicationFolder()
{
    auto form = files_.open();
    QCOMPARE(control<QComboBox>(*form, "DriveSelect")->currentText(), QStringLiteral("/"));
    QCOMPARE(control<QComboBox>(*form, "DriveSelect")->count(), 3);
    auto* folders = control<QListWidget>(*form, "DirSelect");
    // The folder list is "/", then one row per component of the sample folder's absolute path,
    // then its subfolder sub. With "/" at row 0, row chain.size() is the application folder's own
    // row, and it must be current.
    const QStringList chain = QDir(files_.file("")).absolutePath().split('/', Qt::SkipEmptyParts);
    QCOMPARE(rows(folders), QStringList{"/"} + chain + QStringList{"sub"});
    QCOMPARE(folders->currentRow(), chain.size());
    // Text mode lists only the text files, sorted without regard to case (B.LOG between a.txt and
    // empty.txt), and none is selected at the start.
    QCOMPARE(rows(control<QListView>(*form, "FileSelect")), (QStringList{"a.txt", "B.LOG", "empty.txt", "pipe.txt", "utf8.txt"}));
    QVERIFY(control<QRadioButton>(*form, "optType_0")->isChecked());
    QVERIFY(control<QListView>(*form, "FileSelect")->selectionModel()->selectedIndexes().isEmpty());
}

void FrmViewTest::listClickShowsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // B.LOG and utf8.txt hold the same words in two encodings, and both must decode to the same
    // text without any message box; a.txt keeps its tab.
    QTest::newRow("plain text, tab kept") << "a.txt" << "Hello\tworld";
    QTest::newRow("code page 932") << "B.LOG" << QString::fromUtf8("日本語");
    QTest::newRow("UTF-8") << "utf8.txt" << QString::fromUtf8("日本語");
}

void FrmViewTest::listClickShowsText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto form = files_.open();
    BoxAnswerer boxes;
    choose(*form, name);
    QCOMPARE(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText(), text);
    QVERIFY(boxes.seen().isEmpty());
}

// A change of the selected file by the keys is a click too.
void FrmViewTest::fileListKeys()
{
    auto form = files_.open();
    auto* list = control<QListView>(*form, "FileSelect");
    auto* text = control<QPlainTextEdit>(*form, "txtDisp");
    // Tab moves focus from the text box to the file list. Each arrow key that moves the current
    // row then shows that file's text, just as a click would.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(text->toPlainText(), QString::fromUtf8("日本語"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello\tworld"));
}

void FrmViewTest::clickOnSelectedFileReadsItAgain()
{
    // The file is written before the form opens so it is listed. It is rewritten while still
    // selected, and removed at the end so the listings other tests expect are unchanged.
    const QString path = files_.file("changing.txt");
    const auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    write("first");
    auto form = files_.open();
    auto* text = control<QPlainTextEdit>(*form, "txtDisp");
    choose(*form, "changing.txt");
    QCOMPARE(text->toPlainText(), QStringLiteral("first"));
    // Choosing the selected row again must read the file again: the new bytes appear, not the text
    // kept from the first read.
    write("second");
    choose(*form, "changing.txt");
    QCOMPARE(text->toPlainText(), QStringLiteral("second"));
    QVERIFY(QFile::remove(path));
}

// Scrolled down in one listing, the next starts at its first row.
void FrmViewTest::refilledListStartsAtTheTop()
{
    const QString folder = files_.file("many");
    QVERIFY(QDir().mkpath(folder));
    // Names 000 to 299 with both extensions, so either mode lists 300 rows, more than the list
    // shows at once.
    for (int i = 0; i < 300; ++i) {
        for (const char* extension : {"txt", "jpg"}) {
            QFile file(QStringLiteral("%1/%2.%3").arg(folder).arg(i, 3, 10, QChar('0')).arg(extension));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    auto form = files_.open();
    auto* folders = control<QListWidget>(*form, "DirSelect");
    auto* list = control<QListView>(*form, "FileSelect");
    doubleClick(folders, folders->findItems("many", Qt::MatchExactly).value(0));
    QCOMPARE(rows(list).size(), 300);
    QCOMPARE(list->verticalScrollBar()->value(), 0);

    // Scrolled to the bottom, a mode switch refills the list with the jpg files; the scroll bar
    // must be back at 0 with row 0 at the top-left corner.
    list->scrollToBottom();
    QVERIFY(list->verticalScrollBar()->value() > 0);
    pictureMode(*form);
    QCOMPARE(rows(list).first(), QStringLiteral("000.jpg"));
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 0);

    list->scrollToBottom();
    // The row above the current one is the parent, the application folder. Entering it refills the
    // list with that folder's pictures, starting at big.jpg and scrolled to the top.
    doubleClick(folders, folders->item(folders->currentRow() - 1));
    QCOMPARE(rows(list).first(), QStringLiteral("big.jpg"));
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    // Removing the folder keeps it out of the folder lists that other tests compare.
    QVERIFY(QDir(folder).removeRecursively());
}

void FrmViewTest::listClickRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty file") << "empty.txt";
    // Opening a FIFO to read can block until something writes to it; the 10-second limit in the
    // test shows the viewer refuses it without that wait.
    QTest::newRow("FIFO, refused without waiting for a writer") << "pipe.txt";
}

void FrmViewTest::listClickRefusals()
{
    QFETCH(QString, name);
    auto form = files_.open();
    // a.txt is shown first so the refusal can be seen to leave the previous text in place.
    choose(*form, "a.txt");
    BoxAnswerer boxes;
    QElapsedTimer clock;
    clock.start();
    choose(*form, name);
    // QTRY_COMPARE waits because the box may appear after choose returns; exactly one box with the
    // failure text and title must come.
    QTRY_COMPARE(boxes.seen().size(), 1);
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(boxes.seen()[0].text, kFailure);
    QCOMPARE(boxes.seen()[0].title, kFailureTitle);
    QCOMPARE(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText(), QStringLiteral("Hello\tworld"));
}

void FrmViewTest::modeSwitchKeepsTextAndPicture()
{
    auto form = files_.open();
    auto* list = control<QListView>(*form, "FileSelect");
    auto* text = control<QPlainTextEdit>(*form, "txtDisp");
    choose(*form, "a.txt");

    // Picture mode lists jpg, bmp and ico files in either case, in the same case-blind order. It
    // shows the frame with its picture box, both scroll bars and the corner button.
    pictureMode(*form);
    QCOMPARE(rows(list), (QStringList{"big.jpg", "bomb.bmp", "bomb100000.jpg", "bomb16384.jpg", "bomb60000.bmp",
                                      "bomb65535.jpg", "broken.jpg", "hollow.bmp", "icon.ico", "large.bmp", "many.ico",
                                      "small.bmp", "wide.JPG"}));
    for (const char* name : {"Frame", "PicView", "VScrol", "HScrol", "cmdDummy"})
        QVERIFY2(control(*form, name)->isVisible(), name);
    // The visible frame lies over the text box's rectangle, so a drop at its centre does not reach
    // the text viewport.
    QVERIFY(dropTargetAt(*form, toPixels({60, 2460, 6135, 3735}).center()) != text->viewport());

    // Back in text mode, the text chosen before is still shown and the frame is hidden again.
    textMode(*form);
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello\tworld"));
    QCOMPARE(rows(list).first(), QStringLiteral("a.txt"));
    QVERIFY(!control(*form, "Frame")->isVisible());

    pictureMode(*form);
    choose(*form, "large.bmp");
    // Choosing a picture clears the text box. The picture itself survives a switch to text mode
    // and back, at its full 600 by 400, with the picture box sized to match.
    QVERIFY(text->toPlainText().isEmpty());
    textMode(*form);
    pictureMode(*form);
    auto* picture = control<PictureBox>(*form, "PicView");
    QCOMPARE(picture->picture().size(), QSize(600, 400));
    QCOMPARE(picture->size(), QSize(600, 400));
}

void FrmViewTest::textDrops()
{
    auto form = files_.open();
    QWidget* target = control<QPlainTextEdit>(*form, "txtDisp")->viewport();
    auto* text = control<QPlainTextEdit>(*form, "txtDisp");
    const QStringList listBefore = rows(control<QListView>(*form, "FileSelect"));

    // Plain dragged text is not accepted and leaves the starting text.
    auto words = std::make_unique<QMimeData>();
    words->setText("dragged words");
    QVERIFY(!drag(target, std::move(words)));
    QCOMPARE(text->toPlainText(), QStringLiteral("Text1"));
    QVERIFY(!drag(target, files({files_.file("a.txt")}), false));

    // The first of three, whatever its extension.
    QVERIFY(drag(target, files({files_.file("sub/c.txt"), files_.file("a.txt"), files_.file("B.LOG")})));
    // The first file is shown even when it comes from another folder. A file the text list does
    // not show, such as notes.md, is still read when dropped.
    QCOMPARE(text->toPlainText(), QStringLiteral("in sub"));
    QVERIFY(drag(target, files({files_.file("notes.md")})));
    QCOMPARE(text->toPlainText(), QStringLiteral("not listed"));

    // A dropped folder is accepted as a drop but cannot be read: one failure box appears, and the
    // text, the mode and the file list all stay as they were.
    BoxAnswerer boxes;
    QVERIFY(drag(target, files({files_.file("sub")})));
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].title, kFailureTitle);
    QCOMPARE(text->toPlainText(), QStringLiteral("not listed"));
    QVERIFY(control<QRadioButton>(*form, "optType_0")->isChecked());
    QCOMPARE(rows(control<QListView>(*form, "FileSelect")), listBefore);
    // After the failed folder drop, a readable file dropped later is shown as usual.
    QVERIFY(drag(target, files({files_.file("a.txt")})));
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello\tworld"));
}

void FrmViewTest::folderAndVolumeChoice()
{
    auto form = files_.open();
    auto* folders = control<QListWidget>(*form, "DirSelect");
    auto* list = control<QListView>(*form, "FileSelect");
    auto* volumes = control<QComboBox>(*form, "DriveSelect");

    QListWidgetItem* sub = folders->findItems("sub", Qt::MatchExactly).value(0);
    QVERIFY(sub);
    doubleClick(folders, sub);
    // Entering sub lists its single text file and makes sub the current row.
    QCOMPARE(rows(list), QStringList{"c.txt"});
    QCOMPARE(folders->currentItem()->text(), QStringLiteral("sub"));

    // The process's current folder lies on the second volume: choosing it goes there.
    volumes->setCurrentIndex(1);
    // On the second volume the folder list starts at the volume's path, with inner, the current
    // folder there, at row 1 and no text files.
    QCOMPARE(rows(folders), (QStringList{files_.path("volume"), "inner"}));
    QCOMPARE(folders->currentRow(), 1);
    QVERIFY(rows(list).isEmpty());
    // A volume that cannot be read is not chosen.
    volumes->setCurrentIndex(2);
    // Picking the unreadable third volume sets the combo back to index 1 and leaves the folder
    // list alone.
    QCOMPARE(volumes->currentIndex(), 1);
    QCOMPARE(rows(folders), (QStringList{files_.path("volume"), "inner"}));
    // The root volume: the current folder is not on it (it is on the deeper one), so its root.
    volumes->setCurrentIndex(0);
    QCOMPARE(rows(folders).first(), QStringLiteral("/"));
    QCOMPARE(folders->currentRow(), 0);
}

// A folder that cannot be opened when it is asked for says why, and the lists go to
// the nearest folder above it that can be. Paths are under the application folder:
// the viewer goes into `shown`, then `breakage` befalls `broken` (in the file system
// the viewer is handed, for a failure no test can bring about), then Enter on the
// row of `opened` (a mode switch instead when `opened` is empty, which reads `shown`
// again). Every row ends in the application folder.
void FrmViewTest::unopenableFolder_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("reason");
    const QString gone = QString::fromUtf8("フォルダが見つかりません");
    QTest::newRow("removed since it was listed") << "" << "gone" << "remove" << "gone" << gone;
    QTest::newRow("turned into a file") << "" << "turned" << "file" << "turned" << QString::fromUtf8("フォルダではありません");
    QTest::newRow("no permission") << "" << "locked" << "lock" << "locked" << QString::fromUtf8("アクセスが許可されていません");
    QTest::newRow("the shown folder and the one above it removed")
        << "deep/deeper" << "deep" << "remove" << "deep/deeper/deepest" << gone;
    QTest::newRow("the shown folder removed, then a change of mode") << "deep" << "deep" << "remove" << "" << gone;
    QTest::newRow("a read the disk fails") << "" << "failing" << "read error"
                                           << "failing" << QString::fromUtf8("読み取り中にエラーが起きました");
}

void FrmViewTest::unopenableFolder()
{
    QFETCH(QString, shown);
    QFETCH(QString, broken);
    QFETCH(QString, breakage);
    QFETCH(QString, opened);
    QFETCH(QString, reason);
    // The folder to be opened, or the shown one when a mode switch is used, is created with every
    // folder above it, so the walk can reach it before it is broken.
    QVERIFY(QDir().mkpath(files_.file(opened.isEmpty() ? shown : opened)));
    auto form = files_.open();
    auto* folders = control<QListWidget>(*form, "DirSelect");
    // Double-clicking each component of shown in turn walks down from the application folder,
    // whose row is named app.
    for (const QString& name : shown.split('/', Qt::SkipEmptyParts))
        doubleClick(folders, folders->findItems(name, Qt::MatchExactly).value(0));
    QCOMPARE(folders->currentItem()->text(), shown.isEmpty() ? QStringLiteral("app") : shown.section('/', -1));

    const QString path = files_.file(broken);
    std::unique_ptr<PermissionsEnforced> asAUser;
    // The guard clears the injected failures however the test ends, so a failing row leaves no
    // io_error behind for the next.
    auto healed = qScopeGuard([this] { files_.system().failingFolders.clear(); });
    if (breakage == "lock") {
        // With no permissions the folder still exists, which is why its row is still listed
        // afterwards.
        QVERIFY(QFile::setPermissions(path, {}));
        asAUser = std::make_unique<PermissionsEnforced>();
    } else if (breakage == "read error") {
        // The failure is keyed by the path in its file-system encoding, so reading that exact
        // folder fails with io_error while the folder stays in place.
        files_.system().failingFolders[QFile::encodeName(path).toStdString()] = std::errc::io_error;
    } else {
        // Removal also serves the turned row, where a plain file then takes the folder's name.
        QVERIFY(QDir(path).removeRecursively());
        if (breakage == "file")
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    }

    BoxAnswerer boxes;
    // With no opened row, the mode switch reads shown again. Otherwise Enter goes on the row named
    // by opened's last component, for example deepest under deep/deeper after deep is gone.
    if (opened.isEmpty()) {
        pictureMode(*form);
    } else {
        folders->setFocus();
        folders->setCurrentItem(folders->findItems(opened.section('/', -1), Qt::MatchExactly).value(0));
        QTest::keyClick(folders, Qt::Key_Return);
    }
    QTRY_COMPARE(boxes.seen().size(), 1);
    // The message names the folder asked for, not the broken one: in the deep row it names
    // deep/deeper/deepest, although deep was the folder removed.
    QCOMPARE(boxes.seen()[0].text, files_.file(opened.isEmpty() ? shown : opened) + QString::fromUtf8(" を開けません: ") + reason);
    // In every row the nearest folder that still opens is the application folder. The file list
    // shows its content for the mode in use: large.bmp after a mode switch, a.txt after Enter.
    QCOMPARE(folders->currentItem()->text(), QStringLiteral("app"));
    QVERIFY(rows(control<QListView>(*form, "FileSelect")).contains(opened.isEmpty() ? "large.bmp" : "a.txt"));
    // A locked or failing folder still exists and keeps its row, while a removed or replaced one
    // drops out of the refreshed list.
    const bool stillThere = breakage == "lock" || breakage == "read error";
    QCOMPARE(folders->findItems(broken.section('/', 0, 0), Qt::MatchExactly).size(), stillThere ? 1 : 0);

    // Enforcement ends and owner permissions come back before cleanup, which removes the path as a
    // folder or, in the turned row, as a file.
    asAUser.reset();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(QDir(path).removeRecursively() || QFile::remove(path));
}

// QTEST_MAIN creates the full application object the widgets need.
QTEST_MAIN(FrmViewTest)
#include "frm_view_test.moc"
