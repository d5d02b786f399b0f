#pragma once

namespace talvero::common {

// The export mark FLGEXP of the receipt rows (SCONTRINO, SHORTCODE). A row stored outside the
// evening close starts at 0, not for export; the evening close stores its rows waiting. An export
// takes the waiting rows, writes them and marks them gone out. "Gone out" has its own value, so a
// day read again can tell a line already exported from one a report stored, and keep it.
constexpr int kExportWaiting = 1;
constexpr int kExportTaken = 10;
constexpr int kExportDone = 2;

}  // namespace talvero::common
