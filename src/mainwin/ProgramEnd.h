#pragma once
#include <cstdint>

namespace talvero::mainwin {

// The close request of the main window (reason 0 to 5 as the old close reasons). Outside the
// lots server a shutdown (2) or the task manager (3) ends the program without the question.
void Form_QueryUnload(int16_t& cancel, int16_t reason);
// The unload that follows; sets cancel to keep the program running. Outside the lots server it
// asks "Siete sicuri di voler uscire da Talvero" (unless ExitNoConfirm) and notes the end in the
// command log.
void Form_Unload(int16_t& cancel);

}  // namespace talvero::mainwin
