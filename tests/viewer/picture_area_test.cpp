// The viewer's picture area: loading pictures, the scroll bars' rule as the widgets
// show it, clearing, and picture drops through real drag events.
#include "viewer_fixture.h"

#include <QElapsedTimer>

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
    void largePhotoShows();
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
    QTest::newRow("an icon that claims 65535 images") << "many.ico" << kFailure;
    QTest::newRow("a bitmap that claims 30000 × 30000 and holds nothing") << "bomb.bmp" << kFailure;
    QTest::newRow("a photo of 300 megapixels") << "big.jpg" << kTooLarge;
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

// A phone photo of 36 megapixels takes 144 MB decoded, more than Qt lets a
// reader take unless told.
void PictureAreaTest::largePhotoShows()
{
    const QString path = files_.path("photo.jpg");
    {
        QImage photo(6000, 6000, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(path, "JPG", 30));
    }
    auto form = files_.open();
    pictureMode(*form);
    BoxAnswerer boxes;
    QVERIFY(drag(control(*form, "PicView"), files({path})));
    QTRY_COMPARE(control<PictureBox>(*form, "PicView")->picture().size(), QSize(6000, 6000));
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
