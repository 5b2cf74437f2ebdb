// The viewer's picture area: loading pictures, the scroll bars' rule as the widgets
// show it, clearing, picture drops through real drag events, and what a load
// still under way gives way to.
#include "viewer_fixture.h"

#include <QElapsedTimer>
#include <QImageReader>

using namespace poteden;
using namespace viewertest;

class PictureAreaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }
    void scrollBarsFollowTheRule();
    void negativeMaxDoesNotMoveThePicture();
    void pictureFailuresKeepThePicture_data();
    void pictureFailuresKeepThePicture();
    void iconShowsItsLargestImage();
    void droppedPicturesShow_data();
    void droppedPicturesShow();
    void newestRequestWins();
    void loadGivesWay_data();
    void loadGivesWay();
    void clearButton();
    void pictureDrops();

private:
    SampleFolder files_;
};

// Pictures whose sizes are whole twips: 400 × 200 pixels is 6000 × 3000 twips,
// 600 × 400 is 9000 × 6000. The window reports no frame here, so its outer size is
// its client area.
void PictureAreaTest::scrollBarsFollowTheRule()
{
    auto form = files_.open();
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
void PictureAreaTest::negativeMaxDoesNotMoveThePicture()
{
    auto form = files_.open();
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

void PictureAreaTest::pictureFailuresKeepThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a picture") << "broken.jpg" << kFailure;
    QTest::newRow("a bitmap that claims 100 × 100 and holds nothing") << "hollow.bmp" << kFailure;
    QTest::newRow("an icon that claims 65535 images") << "many.ico" << kTooLarge;
    QTest::newRow("a bitmap that claims 30000 × 30000 and holds nothing") << "bomb.bmp" << kTooLarge;
    QTest::newRow("a bitmap of 58 bytes that claims 60000 × 60000") << "bomb60000.bmp" << kTooLarge;
    QTest::newRow("a photo of 300 megapixels") << "big.jpg" << kTooLarge;
    QTest::newRow("16384 × 16384 declared: 268,435,456 pixels") << "bomb16384.jpg" << kTooLarge;
    QTest::newRow("65535 × 65535 declared") << "bomb65535.jpg" << kTooLarge;
    QTest::newRow("100000 × 100000 declared") << "bomb100000.jpg" << kTooLarge;
}

void PictureAreaTest::pictureFailuresKeepThePicture()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    auto form = files_.open();
    pictureMode(*form);
    choose(*form, "large.bmp");
    auto* h = control<QScrollBar>(*form, "HScrol");
    h->setValue(500);
    const QRect before = control(*form, "PicView")->geometry();
    control<QPlainTextEdit>(*form, "txtDisp")->setPlainText("typed");

    BoxAnswerer boxes;
    choose(*form, name);
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, message);
    QCOMPARE(boxes.seen()[0].title, kFailureTitle);
    QCOMPARE(control(*form, "PicView")->geometry(), before);
    QCOMPARE(control<PictureBox>(*form, "PicView")->picture().size(), QSize(600, 400));
    QVERIFY(loadingNote(form.get())->isHidden());
    QCOMPARE(form->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(h->maximum(), 3120);
    QCOMPARE(h->value(), 500);
    QVERIFY(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText().isEmpty());
}

void PictureAreaTest::iconShowsItsLargestImage()
{
    auto form = files_.open();
    pictureMode(*form);
    choose(*form, "icon.ico");
    QCOMPARE(control(*form, "PicView")->size(), QSize(48, 48));
}

// Dropped files are pictures by their bytes, whatever Qt can read: with Qt's extra
// image formats and its SVG plugin installed, also WebP, TIFF and SVG. A phone
// photo of 36 megapixels takes 144 MB decoded, more than Qt lets a reader take
// unless told.
void PictureAreaTest::droppedPicturesShow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("WebP") << "photo.webp" << QByteArray("webp") << QSize(120, 90);
    QTest::newRow("TIFF") << "scan.tif" << QByteArray("tiff") << QSize(120, 90);
    QTest::newRow("SVG") << "drawing.svg" << QByteArray("svg") << QSize(120, 90);
    QTest::newRow("PNG") << "screen.png" << QByteArray("png") << QSize(120, 90);
    QTest::newRow("JPEG of 36 megapixels") << "photo.jpg" << QByteArray("jpg") << QSize(6000, 6000);
}

void PictureAreaTest::droppedPicturesShow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QVERIFY2(QImageReader::supportedImageFormats().contains(format),
             "install qt6-image-formats-plugins and libqt6svg6 (scripts/setup.sh)");
    const QString path = files_.path(name);
    if (format == "svg") {
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write(QStringLiteral(R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2"><rect width="%1" height="%2" fill="teal"/></svg>
)").arg(size.width()).arg(size.height()).toUtf8());
    } else {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        QVERIFY(picture.save(path, format.constData()));
    }
    auto form = files_.open();
    pictureMode(*form);
    BoxAnswerer boxes;
    QVERIFY(drag(control(*form, "PicView"), files({path})));
    QCOMPARE(control<PictureBox>(*form, "PicView")->picture().size(), size);
    QVERIFY(boxes.seen().isEmpty());
}

// A picture chosen while another still loads is the one that shows; the first is
// abandoned and never shows, however late its read ends. The window answers all the
// while, with the busy cursor and the note over the picture.
void PictureAreaTest::newestRequestWins()
{
    HeldReader held(files_.file("large.bmp"), files_.system());
    auto form = files_.open(held.reader());
    pictureMode(*form);
    auto* picture = control<PictureBox>(*form, "PicView");
    choose(*form, "large.bmp", false);
    QVERIFY(held.holding());
    QVERIFY(loadingNote(form.get())->isVisible());
    QCOMPARE(form->cursor().shape(), Qt::BusyCursor);

    BoxAnswerer boxes;
    choose(*form, "small.bmp");
    QCOMPARE(picture->picture().size(), QSize(60, 40));
    QVERIFY(held.releaseAndFinish());
    QCOMPARE(picture->picture().size(), QSize(60, 40));
    QVERIFY(loadingNote(form.get())->isHidden());
    QCOMPARE(form->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(boxes.seen().isEmpty());
}

// What abandons a load under way: the load's picture never shows and nothing waits for it.
void PictureAreaTest::loadGivesWay_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("×") << "clear";
    QTest::newRow("text mode") << "text mode";
    QTest::newRow("closing the window") << "close";
}

void PictureAreaTest::loadGivesWay()
{
    QFETCH(QString, action);
    HeldReader held(files_.file("large.bmp"), files_.system());
    auto form = files_.open(held.reader());
    pictureMode(*form);
    choose(*form, "small.bmp");
    choose(*form, "large.bmp", false);
    QVERIFY(held.holding());

    BoxAnswerer boxes;
    if (action == "clear") {
        QTest::mouseClick(control(*form, "cmdDummy"), Qt::LeftButton);
    } else if (action == "text mode") {
        textMode(*form);
        QVERIFY(control(*form, "Frame")->isHidden());
    } else {
        QTest::mouseClick(control(*form, "cmdExit"), Qt::LeftButton);
        QVERIFY(form->isHidden());
    }
    QVERIFY(loadingNote(form.get())->isHidden());
    QCOMPARE(form->cursor().shape(), Qt::ArrowCursor);
    const QSize shown = control<PictureBox>(*form, "PicView")->picture().size();
    QCOMPARE(shown, action == "clear" ? QSize(0, 0) : QSize(60, 40));
    if (action == "close")
        form.reset();  // as the window's opener does
    QVERIFY(held.releaseAndFinish());
    if (form)
        QCOMPARE(control<PictureBox>(*form, "PicView")->picture().size(), shown);
    QVERIFY(boxes.seen().isEmpty());
}

void PictureAreaTest::clearButton()
{
    auto form = files_.open();
    choose(*form, "a.txt");
    pictureMode(*form);
    QVERIFY(drag(control(*form, "PicView"), files({files_.file("large.bmp")})));
    const QRect place = control(*form, "PicView")->geometry();

    QTest::mouseClick(control(*form, "cmdDummy"), Qt::LeftButton);
    QVERIFY(control<PictureBox>(*form, "PicView")->picture().isNull());
    QCOMPARE(control(*form, "PicView")->geometry(), place);
    QVERIFY(control<QRadioButton>(*form, "optType_1")->isChecked());
    textMode(*form);
    QVERIFY(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText().isEmpty());
}

void PictureAreaTest::pictureDrops()
{
    auto form = files_.open();
    choose(*form, "a.txt");
    pictureMode(*form);
    auto* picture = control<PictureBox>(*form, "PicView");
    QVERIFY(drag(picture, files({files_.file("small.bmp"), files_.file("large.bmp")})));
    QCOMPARE(picture->size(), QSize(60, 40));
    QCOMPARE(control<QPlainTextEdit>(*form, "txtDisp")->toPlainText(), QStringLiteral("Hello\tworld"));

    // Only the picture box takes drops: beside a small picture nothing does.
    const QPoint frameOrigin = toPixels({60, 2460, 0, 0}).topLeft();
    QCOMPARE(dropTargetAt(*form, frameOrigin + QPoint(30, 20)), picture);
    QCOMPARE(dropTargetAt(*form, frameOrigin + QPoint(200, 150)), nullptr);

    BoxAnswerer boxes;
    QVERIFY(drag(picture, files({files_.file("a.txt")})));
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, kFailure);
    QCOMPARE(picture->size(), QSize(60, 40));
    QVERIFY(drag(picture, files({files_.file("wide.JPG")})));
    QCOMPARE(picture->size(), QSize(400, 200));
}

QTEST_MAIN(PictureAreaTest)
#include "picture_area_test.moc"
