#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

namespace talvero::basic {

// Day numbers: whole days since 30 December 1899 (day 0), as the old dates counted them.
long DayNumber(const QDate& date);
QDate DateFromDayNumber(long dayNumber);

// A date and time as the old language's number: the day number plus the fraction of the day.
// Before day 0 the fraction still counts forward from midnight (-1.25 is 29/12/1899 06:00).
double DateToNumber(const QDateTime& dateTime);
QDateTime DateFromNumber(double number);  // raises error 6 outside the years 100 to 9999

// DateSerial: months and days outside their range roll over into the next or previous month or
// year (month 13 is January of the next year, day 0 the last day of the month before); years 0 to
// 29 mean 2000 to 2029, 30 to 99 mean 1930 to 1999. Raises error 5 outside the years 100 to 9999.
QDate DateSerial(int year, int month, int day);

// The text of a date as CStr writes it with the regional settings: "21/12/2026 18:05:00", only the
// date when the time is midnight, only the time on day 0.
QString DateText(const QDateTime& dateTime);

// Reads a date as CDate and IsDate do with the regional settings: day, month and year separated by
// "/", "-" or "." ("7/3/24", "07/03/2024"), or a four-digit year first ("2024-03-07"), with or
// without a time ("18:05", "18:05:30"), or a time alone (on day 0). Two-digit years as DateSerial.
// When the day and month cannot be read in that order they are tried the other way round
// ("12/31/2024"), as the old conversion did. Returns an invalid QDateTime when it is not a date.
QDateTime parseRegionalDate(const QString& text);

}  // namespace talvero::basic
