#pragma once
#include <QString>
#include <cstdint>

// Lookups of the traceability reference tables, direct texts, short codes and user rights. A key
// given as text that stands for a number is used as a number; a missing row, a Null field or any
// failure gives the empty text or 0; a database held by another station raises the busy error.
namespace talvero::lookups {

// TESTO of a direct-text cell not deleted (db::FlagLive); row 0 holds the column titles.
QString GetTestoTxtDir(int16_t department, int16_t row, int16_t column);
// Country by numeric code: CODISOA1 (0), CODISOA2 (1) or DESISO (2); "------" when a non-blank
// code finds nothing.
QString GetIso(const QString& code, int16_t selector);
QString GetRazza(const QString& breed);
int16_t GetSfrido(const QString& breed);
int16_t GetCodGMPlu(const QString& department, const QString& article);
QString GetDesCategoria(const QString& category);
QString GetDesReparto(int32_t department);
// The keyboard-weight right of a user (PQCPESO), 0 when not granted.
int16_t GetPQCPeso(const QString& userId);
QString GetDesShs(int16_t department, int16_t shortCode);

}  // namespace talvero::lookups
