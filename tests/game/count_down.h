// The game window's count-down, driven by the test instead of the clock.
#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

namespace gametest {

inline QTimer* countDown(const QWidget& game) { return game.findChild<QTimer*>(QStringLiteral("TimerG")); }

// Makes the count-down's timer one that never fires by itself: the test ticks it.
inline void holdCountDown(const QWidget& game) { countDown(game)->setInterval(24 * 3600 * 1000); }

// One tick of the count-down, as the running timer would deliver it; a stopped timer
// takes none.
inline void tick(QTimer* timer)
{
    if (!timer->isActive())
        return;
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

}  // namespace gametest
