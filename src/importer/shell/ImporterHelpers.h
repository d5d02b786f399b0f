#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace talvero::importer {

// True when every character is a digit 0 to 9; an empty text too. The readers of the other
// firm's files test their department and article fields with it.
bool IsAllDigits(const QString& text);

// The index of the first element equal to the text (case kept), the list's indexes starting at
// `lowerBound`; lowerBound - 1 when none is.
int16_t SearchArray(const QStringList& list, const QString& text, int16_t lowerBound = 0);

}  // namespace talvero::importer
