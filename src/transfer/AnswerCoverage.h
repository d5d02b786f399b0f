#pragma once
#include <QString>

namespace talvero::transfer {

// How much of a sent command file a network's answer covers. Each record that writes or deletes
// (operation digit 0, 1 or 8 in column 10, the network state request among them) is answered by
// exactly one line of its command; each XML element written or deleted is answered by the same
// element. Read requests answer with as many lines as the scales hold and are not counted.
struct AnswerCoverage {
    int sent = 0;  // records or elements that wait for one answer each
    int answered = 0;  // of those, the ones the answer covers
    bool complete() const { return answered >= sent; }
};

// CMD.TXT against RCMD.TXT; a missing answer file covers nothing.
AnswerCoverage TextAnswerCoverage(const QString& commandFile, const QString& answerFile);
// xmlcmd.xml (UTF-16 with its mark) against xmlcmd_rd.xml (Windows-1252).
AnswerCoverage XmlAnswerCoverage(const QString& commandFile, const QString& answerFile);

}  // namespace talvero::transfer
