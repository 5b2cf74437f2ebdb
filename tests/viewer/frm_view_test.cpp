// The viewer as a user works it: lists, text and picture display, scroll bars and
// drops, driven through the real widgets and real drag events.
#include "viewer/frm_view.h"

#include "viewer/view_controls.h"
#include "widgets/app_setup.h"
#include "widgets/twips.h"
#include "tests/common/box_answerer.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/stat.h>

using namespace poteden;

namespace {

const QString kFailure = QString::fromUtf8("ファイルのオープンに失敗しました。");
const QString kFailureTitle = QString::fromUtf8("オープンエラー");

template <class W = QWidget>
W* control(QWidget& form, const char* name)
{
    W* w = form.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QStringList rows(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QByteArray png(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An icon file of two PNG images, the larger one second.
QByteArray twoSizeIcon()
{
    const QByteArray images[] = {png(16, 16, Qt::red), png(48, 48, Qt::blue)};
    QByteArray ico;
    const auto put16 = [&ico](quint16 v) { ico.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto put32 = [&](quint32 v) { put16(quint16(v & 0xFFFF)); put16(quint16(v >> 16)); };
    put16(0);
    put16(1);
    put16(2);
    quint32 offset = 6 + 2 * 16;
    for (int i = 0; i < 2; ++i) {
        const int side = i == 0 ? 16 : 48;
        ico.append(char(side)).append(char(side)).append(char(0)).append(char(0));
        put16(1);
        put16(32);
        put32(quint32(images[i].size()));
        put32(offset);
        offset += quint32(images[i].size());
    }
    return ico + images[0] + images[1];
}

// A bitmap header that claims 30000 × 30000 pixels of 32 bits and holds no pixels.
QByteArray bitmapBomb()
{
    QByteArray bmp(54, '\0');
    const auto put32 = [&bmp](int at, quint32 v) { qToLittleEndian(v, bmp.data() + at); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 30000);
    put32(22, 30000);
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(32, bmp.data() + 28);
    return bmp;
}

// Sends a whole drag (enter, move, drop) of `data` to `target` and says whether the
// target took it; `copyAllowed` decides what the source offers.
bool drag(QWidget* target, QMimeData* data, bool copyAllowed = true)
{
    const Qt::DropActions offered = copyAllowed ? (Qt::CopyAction | Qt::MoveAction) : Qt::MoveAction;
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    if (!move.isAccepted() || move.dropAction() != Qt::CopyAction)
        return false;
    QDropEvent drop(QPointF(at), offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

QMimeData* files(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// A double click as the mouse makes it: the first click, then the second.
void doubleClick(QListWidget* list, QListWidgetItem* item)
{
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The widget Qt would hand a drag at `point` of the window: the deepest one there
// that takes drops.
QWidget* dropTargetAt(QWidget& form, QPoint point)
{
    QWidget* w = form.childAt(point);
    while (w && !w->acceptDrops())
        w = w == &form ? nullptr : w->parentWidget();
    return w;
}

}  // namespace

class FrmViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void look();
    void focusAndKeys();
    void startsInTheApplicationFolder();
    void listClickShowsText_data();
    void listClickShowsText();
    void fileListKeys();
    void listClickRefusals_data();
    void listClickRefusals();
    void modeSwitchKeepsTextAndPicture();
    void scrollBarsFollowTheRule();
    void negativeMaxDoesNotMoveThePicture();
    void pictureFailuresKeepThePicture_data();
    void pictureFailuresKeepThePicture();
    void iconShowsItsLargestImage();
    void clearButton();
    void textDrops();
    void pictureDrops();
    void folderAndVolumeChoice();

private:
    std::unique_ptr<frmView> open();
    void choose(frmView& form, const QString& name);
    void pictureMode(frmView& form) { QTest::mouseClick(control<QRadioButton>(form, "optType_1"), Qt::LeftButton); }
    void textMode(frmView& form) { QTest::mouseClick(control<QRadioButton>(form, "optType_0"), Qt::LeftButton); }
    QString file(const QString& name) const { return dir_.filePath("app/" + name); }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    void writeImage(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(file(name)));
    }

    QTemporaryDir dir_;
};

void FrmViewTest::initTestCase()
{
    setupApplication();
    QVERIFY(dir_.isValid());
    QDir(dir_.path()).mkpath("app/sub");
    QDir(dir_.path()).mkpath("volume/inner");
    write("a.txt", "Hello\tworld");
    write("B.LOG", "\x93\xFA\x96\x7B\x8C\xEA");  // 日本語 in code page 932
    write("utf8.txt", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    write("empty.txt", "");
    write("notes.md", "not listed");
    write("broken.jpg", "no picture here");
    write("bomb.bmp", bitmapBomb());
    write("icon.ico", twoSizeIcon());
    write("sub/c.txt", "in sub");
    QCOMPARE(::mkfifo(file("pipe.txt").toLocal8Bit().constData(), 0600), 0);
    writeImage("wide.JPG", 400, 200);  // 6000 × 3000 twips
    writeImage("large.bmp", 600, 400);  // 9000 × 6000 twips
    writeImage("small.bmp", 60, 40);
    QFile volumeFile(dir_.filePath("volume/v.txt"));
    QVERIFY(volumeFile.open(QIODevice::WriteOnly));
}

std::unique_ptr<frmView> FrmViewTest::open()
{
    frmView::Places places;
    places.applicationFolder = file("").chopped(1).toStdString();
    places.currentFolder = dir_.filePath("volume/inner").toStdString();
    places.volumes = {{"/", ""}, {dir_.filePath("volume").toStdString(), "VOL"}, {dir_.filePath("missing").toStdString(), ""}};
    auto form = std::make_unique<frmView>(nullptr, places);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("viewer not active");
    return form;
}

// Selects a file in the file list with the mouse.
void FrmViewTest::choose(frmView& form, const QString& name)
{
    auto* list = control<QListWidget>(form, "FileSelect");
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
}

void FrmViewTest::look()
{
    auto form = open();
    QCOMPARE(form->windowTitle(), QString::fromUtf8("簡易ビューワ"));
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(form->size(), twipsSize(6285, 6270));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(form->windowIcon().cacheKey() != appIcon().cacheKey());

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
        for (QObject* child : parent->children())
            if (child->isWidgetType() && !child->objectName().isEmpty())
                names.prepend(child->objectName());
        return names;
    };
    QCOMPARE(stacking(form.get()), (QStringList{"Frame", "cmdExit", "optType_0", "optType_1", "DriveSelect",
                                                "DirSelect", "FileSelect", "txtDisp"}));
    QCOMPARE(stacking(control(*form, "Frame")), (QStringList{"cmdDummy", "PicView", "VScrol", "HScrol"}));

    auto* text = control<QPlainTextEdit>(*form, "txtDisp");
    QCOMPARE(text->toPlainText(), QStringLiteral("Text1"));
    QVERIFY(!text->isReadOnly());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!control(*form, "Frame")->isVisible());
}

void FrmViewTest::focusAndKeys()
{
    auto form = open();
    QWidget* text = control(*form, "txtDisp");
    QCOMPARE(QApplication::focusWidget(), text);

    const QStringList order{"txtDisp", "FileSelect", "DirSelect", "DriveSelect", "optType_1", "optType_0",
                            "cmdExit", "HScrol", "VScrol", "PicView", "cmdDummy"};
    QStringList chain;
    for (QWidget* w = text->nextInFocusChain(); w != text; w = w->nextInFocusChain())
        if (order.contains(w->objectName()))
            chain << w->objectName();
    QCOMPARE(QStringList{"txtDisp"} + chain, order);

    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(*form, "FileSelect"));
    QCOMPARE(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText(), QStringLiteral("Text1"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(form->isVisible());

    QTest::mouseClick(control(*form, "cmdExit"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Rejected));
}

void FrmViewTest::startsInTheApplicationFolder()
{
    auto form = open();
    QCOMPARE(control<QComboBox>(*form, "DriveSelect")->currentText(), QStringLiteral("/"));
    QCOMPARE(control<QComboBox>(*form, "DriveSelect")->count(), 3);
    auto* folders = control<QListWidget>(*form, "DirSelect");
    const QStringList chain = QDir(file("")).absolutePath().split('/', Qt::SkipEmptyParts);
    QCOMPARE(rows(folders), QStringList{"/"} + chain + QStringList{"sub"});
    QCOMPARE(folders->currentRow(), chain.size());
    QCOMPARE(rows(control<QListWidget>(*form, "FileSelect")), (QStringList{"a.txt", "B.LOG", "empty.txt", "pipe.txt", "utf8.txt"}));
    QVERIFY(control<QRadioButton>(*form, "optType_0")->isChecked());
    QVERIFY(control<QListWidget>(*form, "FileSelect")->selectedItems().isEmpty());
}

void FrmViewTest::listClickShowsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain text, tab kept") << "a.txt" << "Hello\tworld";
    QTest::newRow("code page 932") << "B.LOG" << QString::fromUtf8("日本語");
    QTest::newRow("UTF-8") << "utf8.txt" << QString::fromUtf8("日本語");
}

void FrmViewTest::listClickShowsText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto form = open();
    BoxAnswerer boxes;
    choose(*form, name);
    QCOMPARE(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText(), text);
    QVERIFY(boxes.seen().isEmpty());
}

// A change of the selected file by the keys is a click too.
void FrmViewTest::fileListKeys()
{
    auto form = open();
    auto* list = control<QListWidget>(*form, "FileSelect");
    auto* text = control<QPlainTextEdit>(*form, "txtDisp");
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(text->toPlainText(), QString::fromUtf8("日本語"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello\tworld"));
}

void FrmViewTest::listClickRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty file") << "empty.txt";
    QTest::newRow("FIFO, refused without waiting for a writer") << "pipe.txt";
}

void FrmViewTest::listClickRefusals()
{
    QFETCH(QString, name);
    auto form = open();
    choose(*form, "a.txt");
    BoxAnswerer boxes;
    QElapsedTimer clock;
    clock.start();
    choose(*form, name);
    QTRY_COMPARE(boxes.seen().size(), 1);
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(boxes.seen()[0].text, kFailure);
    QCOMPARE(boxes.seen()[0].title, kFailureTitle);
    QCOMPARE(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText(), QStringLiteral("Hello\tworld"));
}

void FrmViewTest::modeSwitchKeepsTextAndPicture()
{
    auto form = open();
    auto* list = control<QListWidget>(*form, "FileSelect");
    auto* text = control<QPlainTextEdit>(*form, "txtDisp");
    choose(*form, "a.txt");

    pictureMode(*form);
    QCOMPARE(rows(list), (QStringList{"bomb.bmp", "broken.jpg", "icon.ico", "large.bmp", "small.bmp", "wide.JPG"}));
    for (const char* name : {"Frame", "PicView", "VScrol", "HScrol", "cmdDummy"})
        QVERIFY2(control(*form, name)->isVisible(), name);
    QVERIFY(dropTargetAt(*form, toPixels({60, 2460, 6135, 3735}).center()) != text->viewport());

    textMode(*form);
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello\tworld"));
    QCOMPARE(rows(list).first(), QStringLiteral("a.txt"));
    QVERIFY(!control(*form, "Frame")->isVisible());

    pictureMode(*form);
    choose(*form, "large.bmp");
    QVERIFY(text->toPlainText().isEmpty());
    textMode(*form);
    pictureMode(*form);
    auto* picture = control<PictureBox>(*form, "PicView");
    QCOMPARE(picture->picture().size(), QSize(600, 400));
    QCOMPARE(picture->size(), QSize(600, 400));
}

// Pictures whose sizes are whole twips: 400 × 200 pixels is 6000 × 3000 twips,
// 600 × 400 is 9000 × 6000. The window reports no frame here, so its outer size is
// its client area.
void FrmViewTest::scrollBarsFollowTheRule()
{
    auto form = open();
    pictureMode(*form);
    auto* h = control<QScrollBar>(*form, "HScrol");
    auto* v = control<QScrollBar>(*form, "VScrol");
    auto* picture = control(*form, "PicView");
    const auto bar = [](QScrollBar* b) {
        return QStringLiteral("%1 %2..%3 %4/%5 @%6")
            .arg(b->isVisible() ? "shown" : "hidden")
            .arg(b->minimum())
            .arg(b->maximum())
            .arg(b->singleStep())
            .arg(b->pageStep())
            .arg(b->value());
    };

    choose(*form, "large.bmp");
    QCOMPARE(bar(h), QStringLiteral("shown 0..3120 196/781 @0"));
    QCOMPARE(bar(v), QStringLiteral("shown 0..2520 158/631 @0"));
    QCOMPARE(form->findChild<QWidget*>("Frame")->children().last(), v);

    // A click on the track right of the thumb moves the picture by LargeChange.
    const QRect track = h->rect();
    QTest::mouseClick(h, Qt::LeftButton, {}, QPoint(track.right() - 30, track.center().y()));
    QCOMPARE(h->value(), 781);
    QCOMPARE(picture->pos(), QPoint(twipsToPixels(-781), 0));
    h->setValue(3120);
    QCOMPARE(picture->geometry().right() + 1, twipsToPixels(5880));

    choose(*form, "wide.JPG");
    QCOMPARE(bar(h), QStringLiteral("hidden 0..120 8/31 @120"));
    QCOMPARE(bar(v), QStringLiteral("hidden -480..0 31/121 @0"));
    QCOMPARE(picture->pos(), QPoint(-8, 0));
}

// QScrollBar would pull its minimum and value down to a negative maximum; the
// picture must not move when a small picture makes Max negative.
void FrmViewTest::negativeMaxDoesNotMoveThePicture()
{
    auto form = open();
    pictureMode(*form);
    choose(*form, "wide.JPG");
    auto* v = control<QScrollBar>(*form, "VScrol");
    QCOMPARE(control(*form, "PicView")->pos(), QPoint(0, 0));

    textMode(*form);
    pictureMode(*form);
    QVERIFY(v->isVisible());
    QCOMPARE(v->value(), 0);
    QCOMPARE(v->minimum(), -480);
    QVERIFY(v->invertedAppearance());
    QCOMPARE(control(*form, "PicView")->pos(), QPoint(0, 0));
}

void FrmViewTest::pictureFailuresKeepThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("not a picture") << "broken.jpg";
    QTest::newRow("a picture past the memory limit") << "bomb.bmp";
}

void FrmViewTest::pictureFailuresKeepThePicture()
{
    QFETCH(QString, name);
    auto form = open();
    pictureMode(*form);
    choose(*form, "large.bmp");
    auto* h = control<QScrollBar>(*form, "HScrol");
    h->setValue(500);
    const QRect before = control(*form, "PicView")->geometry();
    control<QPlainTextEdit>(*form, "txtDisp")->setPlainText("typed");

    BoxAnswerer boxes;
    choose(*form, name);
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, kFailure);
    QCOMPARE(boxes.seen()[0].title, kFailureTitle);
    QCOMPARE(control(*form, "PicView")->geometry(), before);
    QCOMPARE(control<PictureBox>(*form, "PicView")->picture().size(), QSize(600, 400));
    QCOMPARE(h->maximum(), 3120);
    QCOMPARE(h->value(), 500);
    QVERIFY(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText().isEmpty());
}

void FrmViewTest::iconShowsItsLargestImage()
{
    auto form = open();
    pictureMode(*form);
    choose(*form, "icon.ico");
    QCOMPARE(control(*form, "PicView")->size(), QSize(48, 48));
}

void FrmViewTest::clearButton()
{
    auto form = open();
    choose(*form, "a.txt");
    pictureMode(*form);
    QVERIFY(drag(control(*form, "PicView"), files({file("large.bmp")})));
    const QRect place = control(*form, "PicView")->geometry();

    QTest::mouseClick(control(*form, "cmdDummy"), Qt::LeftButton);
    QVERIFY(control<PictureBox>(*form, "PicView")->picture().isNull());
    QCOMPARE(control(*form, "PicView")->geometry(), place);
    QVERIFY(control<QRadioButton>(*form, "optType_1")->isChecked());
    textMode(*form);
    QVERIFY(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText().isEmpty());
}

void FrmViewTest::textDrops()
{
    auto form = open();
    QWidget* target = control<QPlainTextEdit>(*form, "txtDisp")->viewport();
    auto* text = control<QPlainTextEdit>(*form, "txtDisp");
    const QStringList listBefore = rows(control<QListWidget>(*form, "FileSelect"));

    auto* words = new QMimeData;
    words->setText("dragged words");
    QVERIFY(!drag(target, words));
    QCOMPARE(text->toPlainText(), QStringLiteral("Text1"));
    QVERIFY(!drag(target, files({file("a.txt")}), false));

    // The first of three, whatever its extension.
    QVERIFY(drag(target, files({file("sub/c.txt"), file("a.txt"), file("B.LOG")})));
    QCOMPARE(text->toPlainText(), QStringLiteral("in sub"));
    QVERIFY(drag(target, files({file("notes.md")})));
    QCOMPARE(text->toPlainText(), QStringLiteral("not listed"));

    BoxAnswerer boxes;
    QVERIFY(drag(target, files({file("sub")})));
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].title, kFailureTitle);
    QCOMPARE(text->toPlainText(), QStringLiteral("not listed"));
    QVERIFY(control<QRadioButton>(*form, "optType_0")->isChecked());
    QCOMPARE(rows(control<QListWidget>(*form, "FileSelect")), listBefore);
    QVERIFY(drag(target, files({file("a.txt")})));
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello\tworld"));
}

void FrmViewTest::pictureDrops()
{
    auto form = open();
    choose(*form, "a.txt");
    pictureMode(*form);
    auto* picture = control<PictureBox>(*form, "PicView");
    QVERIFY(drag(picture, files({file("small.bmp"), file("large.bmp")})));
    QCOMPARE(picture->size(), QSize(60, 40));
    QCOMPARE(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText(), QStringLiteral("Hello\tworld"));

    // Only the picture box takes drops: beside a small picture nothing does.
    const QPoint frameOrigin = toPixels({60, 2460, 0, 0}).topLeft();
    QCOMPARE(dropTargetAt(*form, frameOrigin + QPoint(30, 20)), picture);
    QCOMPARE(dropTargetAt(*form, frameOrigin + QPoint(200, 150)), nullptr);

    BoxAnswerer boxes;
    QVERIFY(drag(picture, files({file("a.txt")})));
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, kFailure);
    QCOMPARE(picture->size(), QSize(60, 40));
    QVERIFY(drag(picture, files({file("wide.JPG")})));
    QCOMPARE(picture->size(), QSize(400, 200));
}

void FrmViewTest::folderAndVolumeChoice()
{
    auto form = open();
    auto* folders = control<QListWidget>(*form, "DirSelect");
    auto* list = control<QListWidget>(*form, "FileSelect");
    auto* volumes = control<QComboBox>(*form, "DriveSelect");

    QListWidgetItem* sub = folders->findItems("sub", Qt::MatchExactly).value(0);
    QVERIFY(sub);
    doubleClick(folders, sub);
    QCOMPARE(rows(list), QStringList{"c.txt"});
    QCOMPARE(folders->currentItem()->text(), QStringLiteral("sub"));

    // A folder gone since it was listed leaves the lists as they were.
    QDir(dir_.path()).mkpath("app/sub/gone");
    textMode(*form);
    pictureMode(*form);
    textMode(*form);
    QListWidgetItem* gone = folders->findItems("gone", Qt::MatchExactly).value(0);
    QVERIFY(gone);
    QVERIFY(QDir(file("sub/gone")).removeRecursively());
    const QStringList before = rows(folders);
    doubleClick(folders, gone);
    QCOMPARE(rows(folders), before);
    QCOMPARE(rows(list), QStringList{"c.txt"});

    // The process's current folder lies on the second volume: choosing it goes there.
    volumes->setCurrentIndex(1);
    QCOMPARE(rows(folders), (QStringList{dir_.filePath("volume"), "inner"}));
    QCOMPARE(folders->currentRow(), 1);
    QVERIFY(rows(list).isEmpty());
    // A volume that cannot be read is not chosen.
    volumes->setCurrentIndex(2);
    QCOMPARE(volumes->currentIndex(), 1);
    QCOMPARE(rows(folders), (QStringList{dir_.filePath("volume"), "inner"}));
    // The root volume: the current folder is not on it (it is on the deeper one), so its root.
    volumes->setCurrentIndex(0);
    QCOMPARE(rows(folders).first(), QStringLiteral("/"));
    QCOMPARE(folders->currentRow(), 0);
}

QTEST_MAIN(FrmViewTest)
#include "frm_view_test.moc"
