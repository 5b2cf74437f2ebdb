// The twelve diagram pictures of the area window, drawn as vectors so that they
// stay sharp at any screen scale. Picture 0 is the bare silver ground; picture k
// (1 to 11) belongs to shape key k − 1 and shows the figure as a black outline
// filled white, each measure its formula uses drawn as a coloured line beside its
// name (高さ red; 底辺, 半径 and 横 blue; 縦 and the upper side 上底 green).
#pragma once

#include <QFrame>

class QPainter;

namespace poteden {

inline constexpr int kDiagramCount = 12;
inline constexpr int kDiagramWidth = 202;  // logical pixels
inline constexpr int kDiagramHeight = 127;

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
