#pragma once
// Names the program shows.

#include <QString>

namespace nrf::ui {

// "major.minor.release.build" of the version built in, or empty when the
// build carries none.
QString VersionLabelText();
// The same from a version text such as "1.0.0.0" or "2.1"; missing parts
// count as 0, anything that is not a plain number gives empty.
QString VersionLabelText(const char* version);

// The address that Website/Updates opens.
QString WebsiteUrl();

}  // namespace nrf::ui
