#pragma once
#include <csignal>

namespace talvero::importer {

// The signal that asked an importer job to stop (0: none). Set only by the job's signal
// handler; the record loops end the file at the next record and the job fails.
inline volatile std::sig_atomic_t ImportStopSignal = 0;

inline bool ImportStopped() { return ImportStopSignal != 0; }

}  // namespace talvero::importer
