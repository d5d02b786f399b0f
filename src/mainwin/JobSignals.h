#pragma once

namespace talvero::mainwin {

// A job stopped by SIGTERM or SIGINT (a service stop, a shutdown, Ctrl-C) ends at once as a
// failed run: it gives back the shared lock when it holds it, removes $$EXEC and SCALES.OK,
// writes SCALES.ERR and exits with the failure code. Deferred SQL not yet run never runs, so the
// batch's rows stay marked; a write in progress is rolled back by the database. Installed by the
// job frame once the settings are read.
void InstallJobSignals();

}  // namespace talvero::mainwin
