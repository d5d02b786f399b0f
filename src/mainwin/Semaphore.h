#pragma once

namespace talvero::mainwin {

// A job's claim on the scale networks: SemaphoreHeld, the busy marker $$EXEC in the program
// folder and the shared lock (waiting without limit while another station holds it).
void CreateSemaphore();
// Gives both back: $$EXEC deleted, the lock released when this program holds it.
void ClearSemaphore();

}  // namespace talvero::mainwin
