#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::answers {

// Program-wide values of the answer interpreter (owner: the interpreter). AnswerLineCount counts
// every answer line read since the program started (the progress text shows it); it is never
// reset while the program runs. ReceiptHeaderText keeps the receipt header read back until the
// footer that follows it.
inline int32_t AnswerLineCount = 0;
inline QString ReceiptHeaderText;

// The receipt lines of the text answer being read, by content, with how many times each came:
// the copies of one line are numbered in their order (emptied at the start of every answer file).
inline QHash<QString, qint64> ReceiptLinesSeen;

// The last header line of the department (502), group (504) and general (505) totals, kept for
// the data lines after it, also in the next answer file; empty at program start.
struct TotalsHeaders {
    QString depCode502, depDesc502;
    QString depCode504, depDesc504, groupCode504, groupDesc504;
    QString depCode505;
};
inline TotalsHeaders SalesTotalsHeaders;

// The rows of general totals (505) stored, by the code of the network they came from; emptied
// by whoever reads the count (the night job's log lines).
inline QHash<QString, int32_t> GeneralTotalsRead;

// The earliest first and the latest last booking of each short code 0 to 99 read from the
// scales (written by the short-code weighings, reset and read by the short-code report); an
// invalid value is an empty entry.
inline std::array<QDateTime, 100> PrimaPesataShort{};
inline std::array<QDateTime, 100> UltimaPesataShort{};

// Back to the program-start values (tests).
inline void ResetAnswerState()
{
    AnswerLineCount = 0;
    ReceiptHeaderText.clear();
    ReceiptLinesSeen.clear();
    SalesTotalsHeaders = {};
    GeneralTotalsRead.clear();
    PrimaPesataShort.fill({});
    UltimaPesataShort.fill({});
}

}  // namespace talvero::answers
