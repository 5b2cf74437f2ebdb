// The yardstick: a plain Qt 6 window with as many controls as the calculator
// shows at start (49 buttons, 2 option buttons, 8 labels, a menu bar with a
// menu of four items) and nothing else: no fonts, translations or icon.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.menuBar()->addAction(QStringLiteral("Exit"));
    QMenu* other = window.menuBar()->addMenu(QStringLiteral("Other"));
    for (const char* item : {"One", "Two", "Three", "Four"})
        other->addAction(QString::fromLatin1(item));
    window.menuBar()->addAction(QStringLiteral("Help"));
    window.menuBar()->addAction(QStringLiteral("Version"));

    auto* client = new QWidget(&window);
    client->setFixedSize(451, 285);
    window.setCentralWidget(client);
    for (int i = 0; i < 49; ++i) {
        auto* button = new QPushButton(QString::number(i), client);
        button->setGeometry(8 + (i % 9) * 48, 120 + (i / 9) * 26, 45, 17);
    }
    for (int i = 0; i < 2; ++i)
        (new QRadioButton(QStringLiteral("Option"), client))->setGeometry(44 + i * 68, 8, 57, 13);
    for (int i = 0; i < 8; ++i)
        (new QLabel(QStringLiteral("0"), client))->setGeometry(8 + (i % 2) * 220, 28 + (i / 2) * 22, 210, 21);
    window.show();
    return app.exec();
}
