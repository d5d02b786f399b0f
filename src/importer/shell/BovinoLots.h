#pragma once
#include <QString>

// The BOVINO lot files of the sales points: 28 values a record, each record one lot of the 4.x
// database through InsQKLotti, its columns placed by the [VDLOTTI] settings.
namespace talvero::importer {

// How a lot file went: read to its end, refused for the traceability level, or not readable.
// Only a file read to its end takes its done name.
enum class LotFileOutcome { Read, Refused, Unreadable };

// Imports every record of the lot file (in the current folder) for the sales point ("000": all),
// with a line for each rejected record and the file's result line.
LotFileOutcome InsVDLotti(const QString& FileName, const QString& NumeroPdv);

// The breed text of a breed code (VELLAN), the description of a category code (CATEGORIE): ""
// for none, a Null or a failure.
QString FRazza(const QString& CodRazza);
QString FTipoRazza(const QString& CodTipo);
// The country name of a numeric country code, looked up with three digits (7 as 007, 1234 as
// 234), trailing blanks removed; "------" for a code that finds no name; "" for no code or a
// failure.
QString FPaeseISO(const QString& CodISO);

}  // namespace talvero::importer
