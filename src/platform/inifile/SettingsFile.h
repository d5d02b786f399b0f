#pragma once
#include <QString>
#include <optional>

namespace talvero::inifile {

// Our reader and writer of INI-style settings files, with the behaviour of the Windows profile
// functions the settings rely on:
// - sections and keys match without regard to case; blanks around names and values are trimmed;
// - a value enclosed in a pair of double quotes reads without them;
// - a key line before any section belongs to no section; a line without "=" is no key; a line
//   starting with ";" is a comment; lines end with CR LF, LF or CR;
// - the first of two equal keys (or sections) wins on reading and is the one replaced on writing;
// - a write replaces the value, adds the key at the end of its section, adds the section at the
//   end of the file or creates the file, and leaves every other line byte for byte as it was;
//   new lines end CR LF; text is Windows-1252;
// - the file's path may be written the Windows way and its name matches without regard to case.
// Parsed files are cached by path, modification time and size; a write refreshes the entry.

// The value of the key, or nothing when the file, the section or the key is missing.
std::optional<QString> readValue(const QString& file, const QString& section, const QString& key);

// Stores the value; false when the file cannot be read or written, and false without writing
// when the section, key or value cannot stand as one line (CR or LF; for a key also "=", "["
// or a leading ";"; for a section "]"). Without room for a temporary file the file is written
// in place.
bool writeValue(const QString& file, const QString& section, const QString& key, const QString& value);
// A value the file can hold on its line (no CR, no LF).
bool fitsOneLine(const QString& text);
// Why a write to the file failed, in Italian, as far as the file system tells.
QString writeFailureReason(const QString& file);

// Forgets every cached file (tests that rewrite files behind the reader's back).
void clearCache();

}  // namespace talvero::inifile
