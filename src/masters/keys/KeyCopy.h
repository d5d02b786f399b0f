#pragma once
#include <QString>

// The copy of a department's key layout from one scale to another (CPFIX, CPKEY).
namespace talvero::keys {

enum class KeyLayout { Fixed, Picture };  // FISSI2, PKEY

// CopiaBilancia: the target's layout of the department becomes a copy of the source's, in one
// transaction. Fixed keys: the target's rows are replaced by the source's. Picture keys: every
// live source key replaces the target's key of its category and number (copied with FLAG 1), and
// the target's keys no source key replaces are marked deleted (FLAG 2) so the scales learn of it.
// False, with nothing changed, for a department the user may not see, a blank or unparsable
// scale, a source that is the target, or any error.
bool CopiaBilancia(KeyLayout layout, const QString& department, const QString& source, const QString& target);

}  // namespace talvero::keys
