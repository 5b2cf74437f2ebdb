/*
 * Builds each picture of the area window's diagram panel as a list of pen strokes and coloured
 * labels, and then paints such a list. diagramScene picks the figure function for the shape from
 * kFigures. That function uses a Sketch to append paths and labels to the scene. drawScene paints
 * the silver ground, then the strokes in the order they were added, then the labels over them.
 * DiagramView is a bordered frame that centres one picture in whatever room it gets.
 */
#include "area/shape_diagrams.h"

#include "engine/table_order.h"
#include "widgets/bold_text.h"
#include "widgets/controls.h"
#include "widgets/look.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

namespace poteden {

namespace {

// The ground of every picture and of the frame's margins around it. The other three colours are
// for measure lines: red for 高さ, blue for 底辺/半径/横, green for 縦 and 上底.
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kRed(0xE0, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xE0);
const QColor kGreen(0x00, 0x90, 0x00);

// Pens and helpers shared by every figure; each adds its strokes and labels to the
// scene. Coordinates are logical pixels of the 202 × 127 picture.
class Sketch {
public:
    // Holds a reference to the scene, so a Sketch must not outlive it. diagramScene makes one on
    // the stack for the single figure it draws.
    explicit Sketch(DiagramScene& scene) : scene_(scene) {}

    // The figure's body: white inside a black outline.
    void body(const QPainterPath& path)
    {
        // Round caps and joins keep sharp corners such as a triangle's apex from jutting out past
        // the outline.
        add(path, QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), Qt::white);
    }
    // Closing the subpath draws the last side back to the first point and makes the white fill
    // cover the whole polygon.
    void body(const QPolygonF& polygon)
    {
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        body(path);
    }

    // A visible edge, or a hidden one drawn dashed.
    void edge(QPointF a, QPointF b, bool hidden = false)
    {
        // A hidden edge is both thinner (0.9 against 1.2) and dashed, so it reads as lying behind
        // the body.
        add(line(a, b), QPen(Qt::black, hidden ? 0.9 : 1.2, hidden ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap));
    }

    // A measure: its coloured line and, centred on `label`, its name in the same colour.
    void measure(QPointF a, QPointF b, const QColor& colour, const char* name, QPointF label, bool dashed = false)
    {
        // A flat cap makes the coloured line stop exactly at its two points. The dash pattern is
        // counted in pen widths, so at 2.2 it gives dashes of 5.5 px and gaps of 3.3 px.
        QPen pen(colour, 2.2, Qt::SolidLine, Qt::FlatCap);
        if (dashed)
            pen.setDashPattern({2.5, 1.5});
        add(line(a, b), pen);
        // The name is translated here, under the context "ShapeDiagrams". The figures'
        // QT_TRANSLATE_NOOP only marks the text for extraction, so the two contexts must stay the
        // same.
        scene_.labels.push_back({QCoreApplication::translate("ShapeDiagrams", name), label, colour});
    }

    void ellipse(QPointF centre, double rx, double ry)
    {
        QPainterPath path;
        path.addEllipse(centre, rx, ry);
        body(path);
    }

    // The far half of an ellipse (its upper half), dashed: the hidden rim of a base.
    void hiddenHalfEllipse(QPointF centre, double rx, double ry)
    {
        const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
        QPainterPath path;
        // Qt counts arc angles counterclockwise from three o'clock. Starting at 0° and sweeping to
        // 180° passes 90° at the top, which gives the upper, far half of the rim.
        path.arcMoveTo(bounds, 0);
        path.arcTo(bounds, 0, 180);
        add(path, QPen(Qt::black, 0.9, Qt::DashLine));
    }

    void polyline(const QPolygonF& points, const QPen& pen)
    {
        QPainterPath path;
        path.addPolygon(points);
        add(path, pen);
    }

    void dot(QPointF at)
    {
        QPainterPath path;
        path.addEllipse(at, 1.6, 1.6);
        // No outline, a black fill and a radius of 1.6, so the dot is 3.2 px across.
        add(path, Qt::NoPen, Qt::black);
    }

private:
    static QPainterPath line(QPointF a, QPointF b)
    {
        QPainterPath path(a);
        path.lineTo(b);
        return path;
    }
    // Strokes are kept in call order and each one paints over the earlier ones. Every figure
    // relies on this by adding its white body before its edges and measures.
    void add(const QPainterPath& path, const QPen& pen, const QBrush& brush = Qt::NoBrush)
    {
        scene_.strokes.push_back({path, pen, brush});
    }

    DiagramScene& scene_;
};

void triangle(Sketch& s)
{
    // foot has the apex's x of 62, so the 高さ line drops straight down onto the base. It runs
    // inside the body, so it is dashed.
    const QPointF left(22, 100), right(132, 100), apex(62, 18), foot(62, 100);
    s.body(QPolygonF{left, right, apex});
    s.measure(apex, foot, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "高さ"), {82, 70}, true);
    s.measure(left, right, kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "底辺"), {77, 114});
}

void rectangleAndParallelogram(Sketch& s)
{
    // A rectangle and a parallelogram share the formula: 縦 is the height over 横.
    s.body(QPolygonF{{24, 28}, {86, 28}, {86, 96}, {24, 96}});
    s.measure({24, 28}, {24, 96}, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "縦"), {11, 62});
    s.measure({24, 96}, {86, 96}, kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "横"), {55, 111});

    s.body(QPolygonF{{106, 96}, {168, 96}, {190, 28}, {128, 28}});
    // The parallelogram's 縦 drops from its top-left corner (128, 28) straight down to the base
    // line. It lies inside the figure, hence dashed, unlike the rectangle's 縦, which is its left
    // side.
    s.measure({128, 28}, {128, 96}, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "縦"), {140, 62}, true);
    s.measure({106, 96}, {168, 96}, kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "横"), {137, 111});
}

void trapezoid(Sketch& s)
{
    const QPointF bl(24, 100), br(162, 100), tr(124, 30), tl(58, 30);
    s.body(QPolygonF{bl, br, tr, tl});
    s.measure(tl, tr, kGreen, QT_TRANSLATE_NOOP("ShapeDiagrams", "上底"), {91, 19});
    // At x = 100 the height line runs between the two parallel sides, y 30 and y 100, and stays
    // clear of both slanted sides.
    s.measure({100, 30}, {100, 100}, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "高さ"), {122, 66}, true);
    s.measure(bl, br, kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "底辺"), {93, 114});
}

void circle(Sketch& s)
{
    const QPointF centre(92, 64);
    s.ellipse(centre, 52, 52);
    s.dot(centre);
    s.measure(centre, {144, 64}, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "半径"), {118, 54});
}

// A sphere seen from above, in front and to the right, with the eighth nearest
// the viewer cut away: the three cut faces are quarter discs meeting at the centre.
void sphereWithCut(Sketch& s)
{
    struct Vec {
        double x, y, z;
    };
    auto dotp = [](Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    auto unit = [&](Vec a) {
        const double n = std::sqrt(dotp(a, a));
        return Vec{a.x / n, a.y / n, a.z / n};
    };
    // view is the direction towards the viewer and across is perpendicular to it in the plane y =
    // 0. up is view × across, so across and up span the screen plane of an orthographic
    // projection.
    const Vec view = unit({0.55, 0.5, 1.0});
    const Vec across = unit({view.z, 0, -view.x});
    const Vec up{view.y * across.z, view.z * across.x - view.x * across.z, -view.y * across.x};
    const QPointF centre(80, 66);
    const double radius = 52;
    // Screen y grows downward, so the up component is subtracted. A point at distance 1 from the
    // centre lands at most 52 px from (80, 66).
    auto project = [&](Vec p) { return QPointF(centre.x() + radius * dotp(p, across), centre.y() - radius * dotp(p, up)); };
    // Appends 24 points along the quarter circle a·cos t + b·sin t for t in (0, π/2], continuing
    // from the path's current point. At i = 24, cos is 0 and sin is 1, so the arc ends exactly on
    // b.
    auto arc = [&](QPainterPath& path, Vec a, Vec b) {
        for (int i = 1; i <= 24; ++i) {
            const double t = std::numbers::pi / 2 * i / 24;
            path.lineTo(project({a.x * std::cos(t) + b.x * std::sin(t), a.y * std::cos(t) + b.y * std::sin(t),
                                 a.z * std::cos(t) + b.z * std::sin(t)}));
        }
    };

    // The full outline comes first, so the three cut faces added later paint over the part of it
    // where the eighth is missing.
    s.ellipse(centre, radius, radius);

    // The equator where it runs over the remaining front of the sphere.
    const QPen equatorPen(QColor(0x80, 0x80, 0x80), 0.8);
    QPolygonF equator;
    // The loop starts at 90° and so skips the quarter where x and z are both positive. That arc
    // lies on the rim of the z–x cut face, which that face's outline already draws. Each run of
    // points facing the viewer, sampled every 3°, is flushed as one polyline as soon as a point
    // turns away.
    for (int deg = 90; deg <= 360; deg += 3) {
        const double t = deg * std::numbers::pi / 180;
        const Vec point{std::cos(t), 0, std::sin(t)};
        if (dotp(point, view) > 0) {
            equator << project(point);
        } else if (!equator.isEmpty()) {
            s.polyline(equator, equatorPen);
            equator.clear();
        }
    }
    // Flushes the run still open when the loop reaches 360°.
    s.polyline(equator, equatorPen);

    const Vec x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // The three axis pairs give the quarter discs in the planes z = 0, x = 0 and y = 0, the faces
    // left by removing the eighth where all three coordinates are positive.
    const std::array<std::array<Vec, 2>, 3> faces{{{x, y}, {y, z}, {z, x}}};
    for (const auto& face : faces) {
        // Centre, out to the first axis end, along the arc to the second, then closed back to the
        // centre: a pie slice filled white.
        QPainterPath path(centre);
        path.lineTo(project(face[0]));
        arc(path, face[0], face[1]);
        path.closeSubpath();
        s.body(path);
    }
    s.measure(centre, project(x), kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "半径"), {154, 82});
    s.dot(centre);
}

void triangularPrism(Sketch& s)
{
    // An upright prism on a triangular base; the base's back corner sits 縦 behind 底辺.
    const QPointF depth(34, -30);
    const double h = 58;
    // p3 = foot + depth = (104, 76), so the green 縦 line runs from the base's middle back to the
    // rear corner. The top corners q are the base corners raised by h = 58.
    const QPointF p1(22, 106), p2(126, 106), foot(70, 106), p3 = foot + depth;
    const QPointF q1 = p1 - QPointF(0, h), q2 = p2 - QPointF(0, h), q3 = p3 - QPointF(0, h);
    // Only the outer silhouette is filled. The front top edge q1–q2 is then drawn on its own, and
    // the three hidden edges all meet at the rear corner p3 or its top q3.
    s.body(QPolygonF{p1, p2, q2, q3, q1});
    s.edge(q1, q2);
    s.edge(p3, q3, true);
    s.edge(p1, p3, true);
    s.edge(p2, p3, true);
    s.measure(foot, p3, kGreen, QT_TRANSLATE_NOOP("ShapeDiagrams", "縦"), {101, 95}, true);
    s.measure(p2, q2, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "高さ"), {148, 77});
    s.measure(p1, p2, kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "底辺"), {74, 119});
}

void rectangularBox(Sketch& s)
{
    const QPointF depth(36, -26);
    const QPointF a(32, 104), b(120, 104), c(120, 44), d(32, 44);
    // The six-point silhouette is filled, and the three visible inner edges all meet at c. The
    // three dashed edges meet at the hidden back corner a + depth = (68, 78).
    s.body(QPolygonF{a, b, b + depth, c + depth, d + depth, d});
    s.edge(d, c);
    s.edge(c, b);
    s.edge(c, c + depth);
    s.edge(a + depth, a, true);
    s.edge(a + depth, b + depth, true);
    s.edge(a + depth, d + depth, true);
    s.measure(a, b, kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "横"), {76, 117});
    s.measure(b, b + depth, kGreen, QT_TRANSLATE_NOOP("ShapeDiagrams", "縦"), {152, 99});
    s.measure(d, a, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "高さ"), {16, 74});
}

void cylinder(Sketch& s)
{
    const double rx = 40, ry = 12;
    const QPointF top(80, 34), bottom(80, 102);
    QPainterPath side;
    side.moveTo(top.x() - rx, top.y());
    side.lineTo(bottom.x() - rx, bottom.y());
    // Starting at 180° (the left end) with a positive 180° sweep passes 270° at the bottom, so the
    // outline follows the front half of the bottom rim. Closing the path adds a straight top edge
    // that the top ellipse, drawn later, covers.
    side.arcTo(QRectF(bottom.x() - rx, bottom.y() - ry, 2 * rx, 2 * ry), 180, 180);
    side.lineTo(top.x() + rx, top.y());
    side.closeSubpath();
    s.body(side);
    s.hiddenHalfEllipse(bottom, rx, ry);
    s.ellipse(top, rx, ry);
    s.dot(top);
    s.measure(top, top + QPointF(rx, 0), kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "半径"), {100, 11});
    s.measure(top + QPointF(rx, 0), bottom + QPointF(rx, 0), kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "高さ"), {142, 68});
}

void triangularPyramid(Sketch& s)
{
    // The apex stands over the centre of the base triangle.
    const QPointF depth(40, -36);
    const QPointF p1(14, 106), p2(150, 106), foot(70, 106), p3 = foot + depth;
    // With p3 = (110, 70), the base centre is ((14 + 150 + 110) / 3, (106 + 106 + 70) / 3) ≈
    // (91.3, 94), and the apex stands at (91.3, 10) above it.
    const QPointF base = (p1 + p2 + p3) / 3, apex(base.x(), 10);
    s.body(QPolygonF{p1, p2, apex});
    s.edge(p1, p3, true);
    s.edge(p2, p3, true);
    s.edge(p3, apex, true);
    s.measure(foot, p3, kGreen, QT_TRANSLATE_NOOP("ShapeDiagrams", "縦"), {112, 93}, true);
    s.measure(apex, base, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "高さ"), {70, 68}, true);
    s.measure(p1, p2, kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "底辺"), {82, 119});
}

void rectangularPyramid(Sketch& s)
{
    const QPointF depth(44, -22);
    const QPointF a(14, 108), b(124, 108), c = b + depth, d = a + depth;
    // c = (168, 86), so the centre of the base, halfway along the diagonal a–c, is (91, 97), and
    // the apex is at (91, 12).
    const QPointF centre = (a + c) / 2, apex(centre.x(), 12);
    s.body(QPolygonF{a, b, c, apex});
    s.edge(b, apex);
    s.edge(a, d, true);
    s.edge(d, c, true);
    s.edge(d, apex, true);
    s.measure(apex, centre, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "高さ"), {131, 74}, true);
    s.measure(a, b, kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "横"), {69, 119});
    s.measure(b, c, kGreen, QT_TRANSLATE_NOOP("ShapeDiagrams", "縦"), {158, 107});
}

void cone(Sketch& s)
{
    const double rx = 56, ry = 14;
    const QPointF centre(80, 98), apex(80, 12);
    QPainterPath body;
    body.moveTo(apex);
    body.lineTo(centre.x() - rx, centre.y());
    // Same arc as the cylinder's: the front half of the base rim joins the two slanted sides. The
    // far half is added dashed afterwards.
    body.arcTo(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 180, 180);
    body.closeSubpath();
    s.body(body);
    s.hiddenHalfEllipse(centre, rx, ry);
    s.dot(centre);
    s.measure(apex, centre, kRed, QT_TRANSLATE_NOOP("ShapeDiagrams", "高さ"), {61, 73}, true);
    // The base leaves no room for the name inside it: it stands past the rim, at the line's end.
    s.measure(centre, centre + QPointF(rx, 0), kBlue, QT_TRANSLATE_NOOP("ShapeDiagrams", "半径"), {153, 98});
}

struct FigureSpec {
    Shape shape;
    void (*draw)(Sketch&);
};
constexpr FigureSpec kFigures[kShapeCount] = {
    {Shape::Triangle, triangle},
    {Shape::Rectangle, rectangleAndParallelogram},
    {Shape::Trapezoid, trapezoid},
    {Shape::Circle, circle},
    {Shape::Sphere, sphereWithCut},
    {Shape::TriangularPrism, triangularPrism},
    {Shape::RectangularPrism, rectangularBox},
    {Shape::Cylinder, cylinder},
    {Shape::TriangularPyramid, triangularPyramid},
    {Shape::RectangularPyramid, rectangularPyramid},
    {Shape::Cone, cone},
};
// Checks at compile time that each row sits at its shape's index, which lets diagramScene pick the
// row by indexOf without a search.
static_assert(inNameOrder(kFigures, &FigureSpec::shape), "each row sits at its shape's index");

}  // namespace

DiagramScene diagramScene(Diagram diagram)
{
    DiagramScene scene;
    // The blank picture yields an empty scene. drawScene still paints the silver ground for it.
    if (diagram) {
        Sketch sketch(scene);
        kFigures[indexOf(*diagram)].draw(sketch);
    }
    return scene;
}

void drawScene(QPainter& painter, const DiagramScene& scene)
{
    // save and restore leave the caller's pen, brush, font, clip and hints as they were after the
    // picture is painted.
    painter.save();
    painter.fillRect(QRectF(0, 0, kDiagramWidth, kDiagramHeight), kSilver);
    painter.setClipRect(QRectF(0, 0, kDiagramWidth, kDiagramHeight));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const DiagramStroke& stroke : scene.strokes) {
        painter.setPen(stroke.pen);
        painter.setBrush(stroke.brush);
        painter.drawPath(stroke.path);
    }
    // A pixel size replaces uiFont's point size, so the labels are measured in the same logical
    // pixels as the 202 × 127 picture.
    QFont font = uiFont(8, true);
    font.setPixelSize(12);
    painter.setFont(font);
    for (const DiagramLabel& label : scene.labels) {
        painter.setPen(label.colour);
        // Each label gets a 60 × 18 box centred on its point. The triangle's 高さ at (82, 70) gets
        // the box from (52, 61) to (112, 79).
        drawBoldKeepingText(&painter, QRectF(label.centre.x() - 30, label.centre.y() - 9, 60, 18), Qt::AlignCenter,
                            label.text);
    }
    painter.restore();
}

void drawDiagram(QPainter& painter, Diagram diagram) { drawScene(painter, diagramScene(diagram)); }

DiagramView::DiagramView(Diagram diagram, QWidget* parent) : QFrame(parent), diagram_(diagram)
{
    setSingleBorder(this);
    // The view takes no part in the focus order, so moving the focus from control to control
    // passes over it.
    setFocusPolicy(Qt::NoFocus);
}

void DiagramView::paintEvent(QPaintEvent* event)
{
    // The base class draws the frame's border first. The silver fill and the picture then cover
    // only the contents inside it.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.fillRect(room, kSilver);
    // Centres the picture in the contents. For contents 210 px wide starting at x = 1, the offset
    // is 1 + (210 − 202) / 2 = 5. Dividing by 2.0 keeps a half-pixel offset when the spare room is
    // odd.
    painter.translate(room.x() + (room.width() - kDiagramWidth) / 2.0, room.y() + (room.height() - kDiagramHeight) / 2.0);
    drawDiagram(painter, diagram_);
}

}  // namespace poteden
