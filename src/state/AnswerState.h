#pragma once
#include <QString>
#include <cstdint>

namespace talvero::answers {

// Program-wide values of the answer interpreter (owner: the interpreter). AnswerLineCount counts
// every answer line read since the program started (the progress text shows it); it is never
// reset while the program runs. ReceiptHeaderText keeps the receipt header read back until the
// footer that follows it.
inline int32_t AnswerLineCount = 0;
inline QString ReceiptHeaderText;

// Back to the program-start values (tests).
inline void ResetAnswerState()
{
    AnswerLineCount = 0;
    ReceiptHeaderText.clear();
}

}  // namespace talvero::answers
