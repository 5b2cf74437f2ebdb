// Bold text as bold on a scaled screen as at 100 %: the strokes thickened in
// proportion to the size the text shows at, through the style (labels, keys) and
// through the function (pictures painted by the program).
#include "widgets/bold_text.h"
#include "widgets/app_setup.h"
#include "widgets/look.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace poteden;

namespace {

const QString kText = QStringLiteral("高さ 三角形 12×3=36");

// How much ink the text leaves, in pixels of the 100 % design.
double inkOf(bool bold, qreal scale, bool throughStyle)
{
    QImage image(QSize(400, 40) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(uiFont(11.25, bold));
    painter.setPen(Qt::black);
    const QRect rect(0, 0, 400, 40);
    if (throughStyle) {
        BoldKeepingStyle style;
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::black);
        style.drawItemText(&painter, rect, Qt::AlignLeft | Qt::AlignVCenter, palette, true, kText,
                           QPalette::WindowText);
    } else {
        drawBoldKeepingText(&painter, rect, Qt::AlignLeft | Qt::AlignVCenter, kText);
    }
    painter.end();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += (255 - qGray(image.pixel(x, y))) / 255.0;
    }
    return ink / (scale * scale);
}

double boldness(qreal scale, bool throughStyle)
{
    return inkOf(true, scale, throughStyle) / inkOf(false, scale, throughStyle);
}

}  // namespace

class BoldTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void asBoldAsAtHundredPercent_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("throughStyle");
        for (const qreal scale : {1.5, 2.0}) {
            QTest::addRow("%d %%, style", int(scale * 100)) << scale << true;
            QTest::addRow("%d %%, own painting", int(scale * 100)) << scale << false;
        }
    }

    void asBoldAsAtHundredPercent()
    {
        QFETCH(qreal, scale);
        QFETCH(bool, throughStyle);
        const double atHundred = boldness(1, throughStyle);
        QVERIFY2(atHundred > 1.3, qPrintable(QString::number(atHundred)));
        const double scaled = boldness(scale, throughStyle);
        QVERIFY2(qAbs(scaled - atHundred) < 0.1 * atHundred,
                 qPrintable(QStringLiteral("%1 at %2, %3 at 100 %").arg(scaled).arg(scale).arg(atHundred)));
    }
};

QTEST_MAIN(BoldTextTest)
#include "bold_text_test.moc"
