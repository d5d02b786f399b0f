#pragma once
#include <QString>
#include <functional>

namespace talvero::answers {

// A handler of one answer line (the whole line, unchanged).
using LineHandler = std::function<void(const QString& line)>;

// Reads an answer file of a text network (RCMD.TXT) from its first line to its last, framed in
// LOG.APP by "INIZIO TRANSAZIONE" and "FINE TRANSAZIONE", and hands each line to the handler of
// its command number: the send table while CurrentCommand is not 0, the receive table while it
// is 0. A number without a row is logged "COMANDO NON RICONOSCIUTO :" and the line, except the
// link's "Bilancia IP" lines, logged as they stand (in send mode one that reports "Errore di
// collegamento" sets LinkErrorFlag). False when the file is missing or cannot be read, or an
// error escaped a handler: the reading ends there, the error is logged and the network fails.
bool InterpretRCmd(const QString& path);

// Makes InterpretRCmd and InterpretXmlCmd the network run's interpreters of RCMD.TXT and
// xmlcmd_rd.xml (start-up).
void InstallAnswerInterpreter();

// A send-mode handler in place of the program's own for a command of the sales data (289, 400,
// 404, 408, 411, 502, 504, 505, 512); an empty handler gives the program's own back.
void SetSalesAnswerHandler(int code, LineHandler handler);

}  // namespace talvero::answers
