#pragma once
#include <cstdint>

namespace talvero::transfer {
class CommandSink;
}

namespace talvero::commands {

// The traceability table commands. Each runs inside an open batch (the sink), appends its records
// and queues its flag resets; true when it ran to the end. For a user with departments of their
// own, "every department" means the user's.

// 269: the traceability type of the articles (PLUTRC), or with EAN128 the minced-lot columns of
// the general register for every article of short code 101. Slot 14.
bool Command269(transfer::CommandSink& sink);
// 270: the changed and deleted rows of the departments' direct texts (TXTDIR); department 0 or
// less: every department. Slot 15. An error shows its "DEBUG" box.
bool C270_2002(transfer::CommandSink& sink, int16_t department);
// 287: the departments' own short codes (SHCODEREP); department 0 or less: every department.
// Slot 12.
bool Command287Rep(transfer::CommandSink& sink, int16_t department);
// 288: the short code of each article (SHCODE) within the batch's changed-rows filter, with the
// XML assignments of the touch-screen family. Slot 3.
bool Command288(transfer::CommandSink& sink);

}  // namespace talvero::commands
