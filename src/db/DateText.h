#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

namespace talvero::db {

// Dates are stored as ISO text "YYYY-MM-DD HH:MM:SS"; a time of day alone lies on 1899-12-30, the
// old engine's day zero.
QString isoDateText(const QDateTime& value);
std::optional<QDateTime> parseIsoDate(const QString& text);

// The text between the #...# of a date literal: yyyy/mm/dd, yyyy-mm-dd, mm/dd/yyyy, mm-dd-yy,
// each with an optional time hh:mm[:ss], or a time alone (hh:mm[:ss] or hh.mm.ss).
std::optional<QDateTime> parseDateLiteral(const QString& text);
// The stored text of the forms the program writes itself (yyyy-mm-dd or yyyy/mm/dd, hh:mm), made
// from their characters: isoDateText of parseDateLiteral for them; nullopt for any other text.
std::optional<QString> writtenIsoText(QStringView text);

}  // namespace talvero::db
