#pragma once
// The Qt widget of one row of the window's description: its kind, design
// name, caption, place, typed limit, look, tooltip and design state.

#include <QString>
#include <string>

#include "form/FormDescription.h"

class QWidget;

namespace nrf::ui {

// Creates the control as a child of parent. Bound edit fields are
// TLimitedEdit, the other edit (the "Configuration Word" box) a plain
// QLineEdit; labels grow to fit their text in the font actually used.
QWidget* CreateControl(const form::TControlRow& row, QWidget* parent);

// Field texts are 8-bit strings, one byte for each character, as the files
// store them.
std::string ToCore(const QString& text);
QString FromCore(const std::string& text);

}  // namespace nrf::ui
