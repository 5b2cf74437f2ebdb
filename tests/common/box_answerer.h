// Answers the modal message boxes that the code under test opens, and records them.
//
//   BoxAnswerer boxes(QMessageBox::Yes);   // armed until it goes out of scope
//   QTest::mouseClick(button, Qt::LeftButton);
//   QCOMPARE(boxes.seen().size(), 1);
//   QCOMPARE(boxes.seen()[0].text, u"計算エラー"_s);
//
// `whenShown`, if given, runs while each box is up, before it is answered: the
// place to look at what the window showed under the box.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

struct SeenBox {
    QString text;
    QString title;
};

class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok, std::function<void()> whenShown = {})
        : answer_(answer), whenShown_(std::move(whenShown))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    const QList<SeenBox>& seen() const { return seen_; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == last_)
            return;
        last_ = box;
        seen_.append({box->text(), box->windowTitle()});
        if (whenShown_)
            whenShown_();
        QAbstractButton* button = box->button(answer_);
        if (!button)
            button = box->buttons().value(0);
        if (button)
            button->click();
    }

    QMessageBox::StandardButton answer_;
    std::function<void()> whenShown_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
    QList<SeenBox> seen_;
};
