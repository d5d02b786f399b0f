#pragma once
#include "platform/basic/BasicError.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvero::files {

// Line files in Windows-1252 with CR LF line ends, as the scales and the older software expect.
// Failures raise basic::BasicError with the old numbers: 53 file not found, 76 path not found,
// 75 any other failure to open, read or write.
namespace err {
using basic::err::FileNotFound;
using basic::err::PathFileAccess;
using basic::err::PathNotFound;
}  // namespace err

// The lines of a file, without their ends. CR LF, a lone LF and a lone CR each end a line; a
// last line without an end is kept, an end at the end of the file adds no empty line.
QStringList ReadLines(const QString& path);
// The same lines, each handed to `line` as a view into the file's text, for a reader that only
// looks at them.
void ForEachLine(const QString& path, const std::function<void(QStringView)>& line);
// Replaces the file with these lines, each ended by CR LF.
void WriteLines(const QString& path, const QStringList& lines);
// Appends these lines, each ended by CR LF; the file is created when missing.
void AppendLines(const QString& path, const QStringList& lines);
void AppendLine(const QString& path, const QString& line);

}  // namespace talvero::files
