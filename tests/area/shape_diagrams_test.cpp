// The names in the area window's pictures, as they are painted at 100 % and at
// 200 %: each stands clear of every line of its picture (a pixel of air between),
// inside the picture, and apart from the other names.
#include "area/shape_diagrams.h"
#include "area/shape_formulas.h"
#include "widgets/app_setup.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace poteden;

namespace {

const QColor kGround(0xC0, 0xC0, 0xC0);

// Which pixels the scene paints, at `scale` device pixels to a logical one.
QImage inkOf(const DiagramScene& scene, int scale)
{
    QImage image(kDiagramWidth * scale, kDiagramHeight * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    drawScene(painter, scene);
    painter.end();
    return image;
}

bool inked(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixelColor(x, y) != kGround;
}

// The lines alone: outlines without the white inside them, which a name may sit on.
DiagramScene linesOf(const DiagramScene& scene)
{
    DiagramScene lines;
    for (DiagramStroke stroke : scene.strokes) {
        if (stroke.pen.style() != Qt::NoPen)
            stroke.brush = Qt::NoBrush;
        lines.strokes.push_back(stroke);
    }
    return lines;
}

// True when some pixel of `label` has ink of `other` within `reach` pixels.
bool touches(const QImage& label, const QImage& other, int reach)
{
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x) {
            if (!inked(label, x, y))
                continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (inked(other, x + dx, y + dy))
                        return true;
        }
    return false;
}

bool nearTheEdge(const QImage& label, int reach)
{
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            if (inked(label, x, y) && (x < reach || y < reach || x >= label.width() - reach || y >= label.height() - reach))
                return true;
    return false;
}

}  // namespace

class ShapeDiagramsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void namesStandClear_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2})
            for (int shape = 0; shape < kShapeCount; ++shape)
                QTest::addRow("%s at %d %%", ShapeCaption(shapeAt(shape)), scale * 100) << shape << scale;
    }

    void namesStandClear()
    {
        QFETCH(int, shape);
        QFETCH(int, scale);
        const DiagramScene scene = diagramScene(shapeAt(shape));
        QVERIFY(!scene.labels.empty());
        const QImage lines = inkOf(linesOf(scene), scale);
        std::vector<QImage> names;
        for (const DiagramLabel& label : scene.labels)
            names.push_back(inkOf({{}, {label}}, scale));

        for (std::size_t i = 0; i < names.size(); ++i) {
            const QByteArray name = scene.labels[i].text.toUtf8();
            QVERIFY2(!touches(names[i], lines, scale), name + " touches a line");
            QVERIFY2(!nearTheEdge(names[i], scale), name + " touches the picture's edge");
            for (std::size_t j = i + 1; j < names.size(); ++j)
                QVERIFY2(!touches(names[i], names[j], scale), name + " touches " + scene.labels[j].text.toUtf8());
        }
    }
};

QTEST_MAIN(ShapeDiagramsTest)
#include "shape_diagrams_test.moc"
