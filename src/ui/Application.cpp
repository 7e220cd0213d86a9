/*
 * Wraps Qt's event delivery so that an exception from a handler ends in notify, as an error report
 * when a platform is set.
 */
#include "Application.h"

#include <exception>

#include "form/ErrorReport.h"

namespace nrf::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (platform_ != nullptr) form::ReportError(*platform_, e.what());
    } catch (...) {
        if (platform_ != nullptr) form::ReportError(*platform_, "Unexpected error");
    }
    // Reached only after an exception; the event then counts as handled.
    return true;
}

}  // namespace nrf::ui
