// A label that shows a result the user reads: the calculator's lines and memories,
// an answer, the game's time, score and best three. It shows its text fitted or
// visibly cut (fitted_text.h) and tells assistive technology what it holds.
//
//   constexpr ControlSpec kAnswer{.name = "lblAnswer", .rect = {1440, 1380, 1995, 255},
//                                 .alignment = Qt::AlignRight, .accessibleName = "答え"};
//   ResultLabel* answer = makeResultLabel(client, kAnswer);
//   answer->showText(qs("4.18666666666667E-06"));
//   answer->wholeText();   // the text itself, also while the label shows it cut
//
// Its design font is the last font set on it from outside; fitting starts from that
// font at every text. While it shows a text cut, its tooltip is the whole text, shown
// in lines that fit the screen (tool_tip_lines.h). To a screen reader the label is static text whose name says
// what it shows ("答え", "計算式") and whose text (the text interface, and the value)
// is the whole current text, never the cut one; each change is announced.
#pragma once

#include "widgets/controls.h"
#include "widgets/fitted_text.h"

#include <QLabel>

namespace poteden {

class ResultLabel : public QLabel {
    Q_OBJECT

public:
    ResultLabel(QWidget* parent, const QString& accessibleName, CutSide cut = CutSide::Middle);

    // Shows `text` fitted, or cut as this label cuts with the whole in the tooltip.
    void showText(const QString& text);
    const QString& wholeText() const { return whole_; }

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    CutSide cut_;
    QString whole_;
    QFont designFont_;
    bool fitting_ = false;
};

// A result label made from its table row, which names it for screen readers and
// says where it cuts; it shows the row's caption (if any) in the row's look.
ResultLabel* makeResultLabel(QWidget* parent, const ControlSpec& row);

}  // namespace poteden
