// The twelve diagram pictures of the area window, drawn as vectors so that they
// stay sharp at any screen scale. Picture 0 is the bare silver ground; picture k
// (1 to 11) belongs to shape key k − 1 and shows the figure as a black outline
// filled white, each measure its formula uses drawn as a coloured line beside its
// name (高さ red; 底辺, 半径 and 横 blue; 縦 and the upper side 上底 green).
//
// A picture is a scene of strokes and labels, so that what it draws can be looked
// at apart: every name stands clear of every line of its picture and inside it.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <vector>

class QPainter;

namespace poteden {

inline constexpr int kDiagramCount = 12;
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

// The strokes and labels of picture `index`, in the coordinates (0, 0, 202, 127).
DiagramScene diagramScene(int index);

// The silver ground, then the scene, clipped to the picture.
void drawScene(QPainter& painter, const DiagramScene& scene);

// Draws picture `index` into the rectangle (0, 0, 202, 127) of `painter`.
void drawDiagram(QPainter& painter, int index);

// One picture inside a single border, the picture centred in the frame.
class DiagramView : public QFrame {
public:
    DiagramView(int index, QWidget* parent);
    int index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
};

}  // namespace poteden
