#pragma once
// The application object. Its notify() is only a safety net: the window's
// handlers catch their own errors (form/ErrorReport.h), but an exception must
// never unwind through Qt's event loop.

#include <QApplication>

#include "form/Platform.h"

namespace nrf::ui {

using form::IPlatform;

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    // Where a stray error is reported; nothing is shown while none is set.
    void SetPlatform(IPlatform* platform) noexcept { platform_ = platform; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    IPlatform* platform_ = nullptr;
};

}  // namespace nrf::ui
