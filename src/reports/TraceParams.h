#pragma once

namespace talvero::reports {

// The traceability reports' first parameter fields: the captions of the voluntary and the
// mandatory trace and, with `count` above 2, whether repacked lots are shown.
void SetTraceParams(int count);

}  // namespace talvero::reports
