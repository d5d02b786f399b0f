#pragma once
#include <QString>
#include <QStringList>

namespace talvero::basic::pattern {

// Splits a pattern at the ";" that stand outside quotes and escapes.
QStringList sections(const QString& pattern);

// True when the pattern holds one of the date and time letters (outside quotes and escapes).
bool isDatePattern(const QString& pattern);

// Reads a quoted text or an escaped character starting at pattern[i] ('"' or '\\') into `out`
// and moves i past it; false when pattern[i] starts neither.
bool readLiteral(const QString& pattern, qsizetype& i, QString& out);

}  // namespace talvero::basic::pattern
