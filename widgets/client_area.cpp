/*
 * Builds a fixed-size client widget, sized in twips, under a window's menu bar. For a QMainWindow
 * it is the central widget; for a dialog it sits in a zero-margin layout. setClientSize resizes it
 * later, and the window follows.
 */
#include "widgets/client_area.h"

#include "widgets/twips.h"

#include <QDialog>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

namespace poteden {

namespace {

QWidget* clientOf(QWidget* window, int width, int height)
{
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(width, height));
    return client;
}

}  // namespace

QWidget* makeClientArea(QMainWindow* window, int width, int height)
{
    QWidget* client = clientOf(window, width, height);
    window->setCentralWidget(client);
    // The whole window keeps the client's fixed size plus the menu bar.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return client;
}

QWidget* makeClientArea(QDialog* window, QMenuBar* menuBar, int width, int height)
{
    QWidget* client = clientOf(window, width, height);
    auto* layout = new QVBoxLayout(window);
    // Zero margins and spacing make the window exactly the bar plus the client.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return client;
}

void setClientSize(QWidget* client, int width, int height)
{
    client->setFixedSize(twipsSize(width, height));
    // Activating the layout resizes the window at once; a window with no layout is left as it is.
    if (QLayout* layout = client->window()->layout())
        layout->activate();
}

}  // namespace poteden
