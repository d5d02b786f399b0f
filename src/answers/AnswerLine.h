#pragma once
#include <QString>
#include <optional>

namespace talvero::answers {

// Columns first..last (1-based, inclusive) of an answer line; shorter or empty past its end.
QString Cols(const QString& line, int first, int last);
// The same columns read in place, for a field that is only read.
QStringView ColsView(const QString& line, int first, int last);
// A field of digits is read by basic::DigitsNumber: nullopt when it is empty or holds anything but
// the digits 0-9 (blanks, signs, letters), so only checked numbers reach a statement.
// The old numeric reading of a field: the value of its leading digits after leading blanks,
// 0 when there are none.
qint64 LeadingValue(QStringView field);

// The texts of an answer's error digit and operation digit (exact upper-case match; any other
// text gives "").
QString AnswerErrorText(QStringView digit);
QString AnswerOperationText(QStringView digit);

}  // namespace talvero::answers
