#pragma once

namespace talvero::reports {

// Keeps the sales data from growing without end, run before the scales' memories are cleared:
// with today's date less Retention days it deletes older receipt lines, movements, scale report
// rows, evening-close days and scanned label codes; it always runs the lot date upkeep; with
// Retention_lotti it deletes older closed lots, older short-code rows and those of lots no longer
// in RTRC; with Retention_lottiAnalitico it condenses the older short-code detail rows into one
// summary row (PLU 0) per day, department, lot and description. A setting of 0 or less skips its
// step. The first failing statement ends the run with the "ApplRetention Error: " box; the
// condensing is all or nothing.
void ApplRetention();

}  // namespace talvero::reports
