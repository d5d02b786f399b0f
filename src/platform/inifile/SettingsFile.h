#pragma once
#include <QString>
#include <optional>

namespace talvero::inifile {

// Our reader and writer of INI-style settings files, with the behaviour of the Windows profile
// functions the settings rely on:
// - sections and keys match without regard to case; blanks around names and values are trimmed;
// - a value enclosed in a pair of double quotes reads without them;
// - a key line before any section belongs to no section; a line without "=" is no key;
// - the first of two equal keys (or sections) wins on reading and is the one replaced on writing;
// - a write replaces the value, adds the key at the end of its section, adds the section at the
//   end of the file or creates the file, and leaves every other line byte for byte as it was;
//   new lines end CR LF; text is Windows-1252;
// - the file's path may be written the Windows way and its name matches without regard to case.
// Parsed files are cached by path, modification time and size; a write refreshes the entry.

// The value of the key, or nothing when the file, the section or the key is missing.
std::optional<QString> readValue(const QString& file, const QString& section, const QString& key);

// Stores the value; false when the file cannot be read or written.
bool writeValue(const QString& file, const QString& section, const QString& key, const QString& value);

// Forgets every cached file (tests that rewrite files behind the reader's back).
void clearCache();

}  // namespace talvero::inifile
