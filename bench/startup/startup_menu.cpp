// A second reference: the least a window with a menu bar and some text
// costs (font configuration, text shaping, the menu bar's own icons), shown,
// painted once and quit.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("menu"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto* label = new QLabel(QStringLiteral("Payload length:"));
    label->setFixedSize(530, 478);
    window.setCentralWidget(label);
    window.show();
    QTimer::singleShot(0, &app, [&window] {
        window.repaint();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
