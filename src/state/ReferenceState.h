#pragma once
#include <QString>

namespace talvero::lookups {

// The descriptions of the tables the last reference checks found, each as " " + DESTABELLA + CR.
// FindField only appends; callers empty it before each call.
inline QString ElencoTabelle;

inline void ResetReferenceState() { ElencoTabelle.clear(); }

}  // namespace talvero::lookups
