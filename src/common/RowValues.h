#pragma once
#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace talvero::common {

// Field values as the migrations read them: a Null field gives the stated default.
QString TextOr(const db::Recordset& rows, const QString& field, const QString& nullText = {});
// The text with blanks trimmed from both ends; Null as empty.
QString TrimmedText(const db::Recordset& rows, const QString& field);
int32_t LongOr(const db::Recordset& rows, const QString& field, int32_t nullValue = 0);
double NumberOr(const db::Recordset& rows, const QString& field, double nullValue = 0);
bool IsNullField(const db::Recordset& rows, const QString& field);

// A date in the shop's day-first form dd/mm/yyyy; a stored text that reads as no date is given
// back as it is, Null as the default.
QString DayFirstDate(const basic::Variant& value, const QString& nullText = {});
QString DayFirstDate(const QDate& date);

// A number as SQL writes it: "." as the decimal point whatever the regional settings.
QString SqlNumber(double value);

// The upper-case hexadecimal digits of a checksum register, zero-padded to its width.
QString HexDigits(uint32_t value, int digits);

}  // namespace talvero::common
