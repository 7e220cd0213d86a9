#pragma once
// The program's icon from the resources, decoded only when a platform first
// asks for a pixmap of it (the offscreen platform never does).

#include <QIcon>

namespace nrf::ui {

QIcon AppIcon();

}  // namespace nrf::ui
