// Starts as nrf2401-config does (application object, platform, TForm1),
// shows the window, paints its first frame and quits.

#include <QTimer>

#include "Application.h"
#include "QtPlatform.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    nrf::ui::TApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nrf2401-config"));
    nrf::ui::TQtPlatform platform;
    app.SetPlatform(&platform);
    nrf::ui::TForm1 form(platform);
    form.show();
    // Paint the first frame, then quit: Qt would paint only on its next
    // update request, after a plain zero timer has already ended the loop.
    QTimer::singleShot(0, &app, [&form] {
        form.repaint();
        QCoreApplication::quit();
    });
    const int result = QApplication::exec();
    app.SetPlatform(nullptr);
    return result;
}
