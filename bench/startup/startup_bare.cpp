// The baseline: an empty Qt window of the same client size, shown, painted
// once and quit.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(530, 478);
    window.show();
    // Paint the first frame, then quit: Qt would paint only on its next
    // update request, after a plain zero timer has already ended the loop.
    QTimer::singleShot(0, &app, [&window] {
        window.repaint();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
