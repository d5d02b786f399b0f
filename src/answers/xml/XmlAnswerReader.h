#pragma once
#include <QString>
#include <cstdint>

namespace talvero::answers {

// Reads the touch-screen family's answer file (xmlcmd_rd.xml, 8-bit Windows-1252 text) tag by
// tag: cut at every ">" into value and tag, each tag compared exactly with the vocabulary. Logs
// each answered element in LOG.APP between "INIZIO TRANSAZIONE" and "FINE TRANSAZIONE", marks the
// refused rows, fills the network status list, and stores the articles read back (while
// ReceivingArticles), the receipts and the short-code weighings. A negative evening-close flag is
// set to 1 first. False when the reading could not reach the file's end (no file, an error other
// than a refused duplicate): the block then lacks its "FINE TRANSAZIONE". An answer to a send in
// which a device reports network state 2 (it did not answer) sets LinkErrorFlag.
bool InterpretXmlCmd(const QString& path, int16_t& inChiusuraSerale);

}  // namespace talvero::answers
