#pragma once
#include "db/Recordset.h"

#include <QString>
#include <optional>

namespace talvero::importer {

// MAX(SERIALNUMBER) + 1 over RTRC of a database before 4.0, as text; "1" for an empty table, a
// Null maximum or a failed read.
QString GetNextRTRCSerialNumber_300();

// Row 0 of a database before 4.0 (RIGA 0, FLAG 0), loaded once: nothing is read while Riga0NORM
// holds a text; else both flags become 60 "A" (every column counts) and then the row's NORM and
// MACI as stored. A failure, a Null included, stops it quietly with what it set so far.
void GetRiga0_NORM_MACI();
// Row 0 of the department and group of the 4.x database (RIGA 0, FLAG < 10): NORM and MACI
// padded with "0" and cut to 60, the 30 CODICE and BCODICE ("" for Null). Without such a row
// Riga0NORM and Riga0MACI are left empty and the codes keep the previous load. Quiet on failure.
void GetRiga0_NORM_MACI_400(const QString& CodRep, const QString& CodGm);

// The newest open lot row (RIGA > 0, or RIGA = shortcode when that reads as a number other than
// 0; db::FlagLive; STATUS < 10) of the department and group with checksum MyCheck, positioned on
// its row; nothing when none is or the read fails.
std::optional<db::Recordset> CheckExistRTRC_400(const QString& shortcode, const QString& CodRep, const QString& CodGm,
                                                const QString& MyCheck);

// A change kind that, trimmed, begins with a digit.
bool isTipVarRTRC_400(const QString& TipVar);
// Whether a line is no comma-separated line: within its first 20 characters a ";" comes before
// any ",", or neither comes.
bool isCSVIllegal(const QString& workrec);

// Makes a database error of the 4.x serial number end the importer: the box (not in jobs), the
// line "FATAL ERROR in GetNextRTRCSerialNumber(): " + description in IMPORT.LOG and IMPORT.ERR,
// then ImporterFatalEnd, which main turns into exit code 1.
void InstallSerialNumberFailure();
// Thrown to end the importer at once; no std::exception, so no writer's handler keeps it.
struct ImporterFatalEnd {
    int exitCode = 1;
};

}  // namespace talvero::importer
