#pragma once

namespace talvero::records {

// The width of the key an answer line carries back from column 17, read from the command's
// record layout: its first body field (for 209 the article and the part). 0 for a command
// without a key.
int AnswerKeyWidth(int command);

}  // namespace talvero::records
