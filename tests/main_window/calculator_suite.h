// What the calculator's suites share: the window under test and its keys and lines
// by name. A suite derives from it and makes the window in its init().
#pragma once

#include "main_window/form_main.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>

class CalculatorSuite : public QObject {
protected:
    // Makes the window with `services`, shows it and waits until it is active.
    void showCalculator(poteden::FormMain::Services services = {})
    {
        w = std::make_unique<poteden::FormMain>(std::move(services));
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }

    QPushButton* key(int index) const
    {
        return w->findChild<QPushButton*>(QStringLiteral("cmdCalc_%1").arg(index));
    }
    QLabel* label(const QString& name) const { return w->findChild<QLabel*>(name); }
    QString mainLine() const { return label(QStringLiteral("lblCalc"))->text(); }
    QString formulaLine() const { return label(QStringLiteral("lblCalc2"))->text(); }

    void clickKeys(const QList<int>& indices)
    {
        for (int index : indices)
            QTest::mouseClick(key(index), Qt::LeftButton);
    }

    std::unique_ptr<poteden::FormMain> w;
};
