#pragma once
#include <QString>
#include <cstdint>

namespace talvero::db {

// The text cut to its first width characters (a negative width cuts nothing), then every
// apostrophe doubled, ready to stand between the apostrophes of an SQL literal. The width is
// that of the receiving TEXT(n) column, so the stored value always fits it.
QString QuoteSqlCut(const QString& text, int16_t width);
// Every apostrophe doubled, nothing cut.
QString QuoteSql(const QString& text);
// The whole SQL literal: apostrophes doubled, enclosed in apostrophes; a blank text gives "' '".
QString QuoteSqlWrap(const QString& text);

}  // namespace talvero::db
