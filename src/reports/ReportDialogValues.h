#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace talvero::reports {

// What the report parameter windows read from their fields and the database.

// The date a field "dd/mm/yyyy" holds; a null date when it holds none (a part left blank, the
// 31st of February).
QDate DateOfField(const QString& text);
// The receipt numbers of a day (receipts closed, TIPOTRAN 3), ascending, for SELSCON's list.
QStringList ReceiptNumbersOfDay(const QDate& day);
// A range field's text for the report range: as typed when it is a whole number, else empty
// (the global is then left as the report menu set it).
bool IsRangeNumber(const QString& text);
// What a range field holds for the report: the digits typed with the prompts and blanks dropped
// ("1___" is "1", "0001" stays "0001"); empty when nothing was typed; the text as it stands when
// it holds something that is no number, so that the build refuses it naming the field.
QString RangeFieldValue(const QString& text);
// The number at the start of a list entry ("12 - MACELLERIA" is 12), rounded; 0 when none.
int32_t LeadingNumber(const QString& text);
// The department lookup of the report windows: the user's departments only.
QString DepartmentLookupSql();
// The article lookup of one department (none outside the user's departments), by code when asked.
QString ArticleLookupSql(int32_t department, bool orderByCode);

}  // namespace talvero::reports
