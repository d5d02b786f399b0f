#pragma once
#include <QString>
#include <cstdint>

namespace talvero::transfer {

// The two command files of a batch: CMD.TXT (Windows-1252 records, CR LF; a copy in the work
// folder and one in the Norva folder) and xmlcmd.xml (UTF-16LE with BOM, root "scaledata").
// They stay open for the batch and are written in large pieces; CloseCommandFiles puts every
// byte on disk before the network run reads them.

// Appends the records of `text` (cut at "|", blank pieces dropped, the others unchanged) to the
// copies of `mask`: bit 0 the Norva copy (when Norva is not 0), any other bit the work folder's.
// In modem mode the first call of a batch writes the modem lines first. A write that fails asks
// Abort, Retry or Ignore ("DEBUG"): Retry writes again from the first byte not yet written,
// Abort ends the program, Ignore gives up. False when a copy was not written: the batch has then
// failed (CommandWriteFailed).
bool WriteCommand(int16_t command, const QString& text, int16_t mask);
// Appends XML text to xmlcmd.xml by XmlDocState (0 starts the document, 1 appends, 2 appends
// the end tag and closes it) and empties `xml`. False when the file could not be written.
bool WriteXMLCommand(int16_t command, QString& xml);

// Writes and closes the open command files; false (after the same question as a write) when a
// copy could not be written, which fails the batch.
bool CloseCommandFiles();
// Closes the open command files without writing what they still hold (batch start).
void DiscardCommandFiles();
// The batch's own lock on the work folder (INVIO.LCK), whether the shared lock is set or not: the
// command files of LAVORO are one batch's from the take to its deferred SQL. While another
// program's send holds it the batch waits in the wait window (leavable with "Esci"; unattended at
// most AttesaBloccoMinuti): false when it did not get it, told in LOG.APP. A lock left by a program
// that died is taken over. A lock this program still holds is given back first.
bool TakeWorkFolder();
// The batch's hold on the work folder, taken once (at batch start, after the caller's dialog, at
// its first write or at its run): taking it removes the previous batch's command files and retry
// marks. False when the batch did not get it (WorkFolderRefused): it then writes nothing.
bool HoldWorkFolder();
void ReleaseWorkFolder();

// Paths of the command files from the settings.
QString WorkFile(const QString& name);
QString NorvaCommandFile();

}  // namespace talvero::transfer
