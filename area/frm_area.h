// The area and volume window "ぽてこ電卓２ 面積・体積計算画面": six measurement
// boxes, eleven shape keys, a clear key, the answer, and a diagram panel that its
// menu shows or hides by changing the window's height.
//
//   frmArea area({.placement = [] { return QPoint(400, 300); }});   // loads, hidden
//   area.show();
//
// Each shape key hands the six box texts to EvaluateShape and shows the outcome;
// a failed check keeps the answer shown before. The window sees key presses before
// its controls: Enter moves the focus on as Tab does and never reaches a control,
// and the boxes take only digits, points and backspace as typed characters (paste
// and the editing keys keep working). Opening the menu "へるぷ(&H)" starts the help
// program every time. The window is a top-level window with no parent; who shows,
// places and closes it, and when the program ends, is the business of WindowPair.
#pragma once

#include "area/help_program.h"
#include "area/shape_diagrams.h"
#include "area/shape_formulas.h"

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace poteden {

class ResultLabel;

class frmArea : public QMainWindow {
    Q_OBJECT

public:
    // What the window takes from the outside: main() hands in the real ones, tests their own.
    struct Services {
        // Whether another instance of the program runs; this process never counts.
        std::function<bool()> otherInstanceRunning = [] { return false; };
        // Where the outer frame's top-left goes at load; empty: where the window system puts it.
        std::function<QPoint()> placement;
        ProgramStarter startProgram;  // starts the help program; none: it cannot be started
        QString programFolder;        // the program's folder, from which the help program is found; empty: this one's
    };

    frmArea();
    explicit frmArea(Services services);

    // True when the load found another instance and ended the program.
    bool refusedToLoad() const { return refused_; }

signals:
    // The window has accepted its closing, by "やめる(&X)" or by its close box.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(QWidget* client);
    void buildMenu();
    void Form_Load();

    void cmdCalc_Click(Shape shape);
    void cmdClear_Click();
    void mnuSubView_Click();
    void mnuSubNon_Click();
    void mnuHelp_Click();
    // Both return true when the key press is used up and its receiver must not see it.
    bool Form_KeyDown(QKeyEvent* event);
    static bool txtInput_KeyPress(const QKeyEvent* event);

    void setClientHeight(int twips);
    void showDiagram(Diagram diagram);

    Services services_;
    bool refused_ = false;
    QWidget* client_ = nullptr;
    PerMeasure<QLineEdit*> txtInput{};
    std::array<QPushButton*, kShapeCount> cmdCalc{};
    QPushButton* cmdClear = nullptr;
    ResultLabel* lbl2 = nullptr;
    ResultLabel* lblAnswer = nullptr;
    ResultLabel* lblKind = nullptr;
    std::array<DiagramView*, kDiagramCount> ImgZ{};
    QAction* mnuSubView = nullptr;
    QAction* mnuSubNon = nullptr;
};

}  // namespace poteden
