#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace talvero::transfer {

// The answer interpreter as the network run calls it: the text networks' RCMD.TXT and the
// touch-screen family's xmlcmd_rd.xml, each by its full path; false when the file could not be
// read to its end. The program installs the
// interpreter at start-up (answers/InterpretRCmd.h); tests install their own. Until one is
// installed the stand-in below serves. rcmd gives false when the answer file could not be read
// to its end (missing, unreadable): the network run then fails.
struct AnswerInterpreter {
    std::function<bool(const QString& path)> rcmd;
    std::function<bool(const QString& path, int16_t& inChiusuraSerale)> xml;
};
// An empty member restores the stand-in for that file.
void SetAnswerInterpreter(AnswerInterpreter interpreter);

bool InterpretRCmd(const QString& path);
bool InterpretXmlCmd(const QString& path, int16_t& inChiusuraSerale);

// The stand-in: frames the answer's lines in LOG.APP between "INIZIO TRANSAZIONE" and
// "FINE TRANSAZIONE", and in send mode sets LinkErrorFlag for a "Bilancia IP" line that reports
// "Errore di collegamento". It stores nothing and marks nothing.
bool StandInRCmd(const QString& path);
bool StandInXmlCmd(const QString& path, int16_t& inChiusuraSerale);

}  // namespace talvero::transfer
