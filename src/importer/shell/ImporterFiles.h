#pragma once
#include <QString>
#include <cstdint>

namespace talvero::importer {

// A file of the importer's program folder (IMPORT.LOG, SCRIPT.SQL, NOCONTROL.TXT ...), found in
// any letter case; the exact name when there is none yet.
QString ImporterFile(const QString& name);
// A file the importer reads, named by a user or a command line: the path itself when it exists,
// else the entry of its folder whose name matches in any letter case.
QString InputFile(const QString& path);

// Appends the text and CR LF to IMPORT.LOG (WriteLOG) or IMPORT.ERR (WriteErr) of the program
// folder, in Windows-1252, without date or time; a line that cannot be written is lost.
void WriteLOG(const QString& text);
// A line that gives a file's counts ("<file> Record importati = <n> scartati = <n>").
bool IsCountLine(const QString& text);
void WriteErr(const QString& text);

// True when the file can be opened for reading; false when it is missing, a folder, or closed to
// us. Never raises.
bool CanOpenFile(const QString& path);

// The number of bytes up to and including the file's first line feed; 0 when the file cannot be
// opened, holds no line feed, or the count would pass 32767.
int32_t RecordLenght(const QString& path);

// The size of a readable file in bytes; -1 when it cannot be opened.
qint64 FileLength(const QString& path);

}  // namespace talvero::importer
