// The twelve diagram pictures of the area window, drawn as vectors so that they
// stay sharp at any screen scale. The blank picture is the bare silver ground; the
// diagram of each shape shows the figure as a black outline filled white, each
// measure its formula uses drawn as a coloured line beside its name (高さ red;
// 底辺, 半径 and 横 blue; 縦 and the upper side 上底 green).
//
// A picture is a scene of strokes and labels, so that what it draws can be looked
// at apart: every name stands clear of every line of its picture and inside it.
#pragma once

#include "area/shape_formulas.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace poteden {

// A picture of the panel: the diagram of a shape, or the blank picture.
using Diagram = std::optional<Shape>;
inline constexpr Diagram kBlankDiagram = std::nullopt;

inline constexpr int kDiagramCount = 1 + kShapeCount;

// Every picture: the blank one, then the shapes' in shape order. A picture's
// position here is its number in the window's picture array.
constexpr std::array<Diagram, kDiagramCount> allDiagrams()
{
    std::array<Diagram, kDiagramCount> diagrams{kBlankDiagram};
    for (int i = 0; i < kShapeCount; ++i)
        diagrams[1 + i] = shapeAt(i);
    return diagrams;
}
constexpr int diagramNumber(Diagram diagram) { return diagram ? 1 + indexOf(*diagram) : 0; }

inline constexpr int kDiagramWidth = 202;  // logical pixels
inline constexpr int kDiagramHeight = 127;

// One path drawn with its pen (Qt::NoPen: none) and filled with its brush.
struct DiagramStroke {
    QPainterPath path;
    QPen pen;
    QBrush brush;
};

// A measure's name, its text centred on `centre`.
struct DiagramLabel {
    QString text;
    QPointF centre;
    QColor colour;
};

struct DiagramScene {
    std::vector<DiagramStroke> strokes;  // in drawing order
    std::vector<DiagramLabel> labels;    // drawn over the strokes
};

// The strokes and labels of a picture, in the coordinates (0, 0, 202, 127).
DiagramScene diagramScene(Diagram diagram);

// The silver ground, then the scene, clipped to the picture.
void drawScene(QPainter& painter, const DiagramScene& scene);

// Draws a picture into the rectangle (0, 0, 202, 127) of `painter`.
void drawDiagram(QPainter& painter, Diagram diagram);

// One picture inside a single border, the picture centred in the frame.
class DiagramView : public QFrame {
public:
    DiagramView(Diagram diagram, QWidget* parent);
    Diagram diagram() const { return diagram_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Diagram diagram_;
};

}  // namespace poteden
