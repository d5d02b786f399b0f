#pragma once
#include <QString>

namespace talvero::db::upgrade {

// The heading row's column flags NORM, built from its column titles when none is set (PQC 0
// only). Raises on a failure; the upgrade passes over it.
void CorrezioneNormRiga0();
// True when the flags text holds a set pair ("AA" counts as 99, any pair above 0).
bool VerificaNorm(const QString& flags);

// Gives every batch row of RTRC without a load date one: the sale date of its first sale row met,
// else (open batches) today, else 1 January of this year. Sale rows without a date are passed
// over. Raises on a failure; the upgrade passes over it.
void AggiornaDataCarico();
// dd/mm/yyyy rearranged as yyyy/mm/dd (pieces cut short with the text).
QString ConvertiData(const QString& dayFirst);

// Rewrites the names and descriptions of 23 breeds of VELLAN; each failure costs one box.
void CorrezioneTabellaVellan();
// Rewrites the breed row of that code (breed cut to 50 characters).
void SetVellan1(const QString& code, const QString& breed, const QString& description);
// Replaces the breed row of that code.
void InsVellan1(const QString& code, const QString& breed, const QString& description);

}  // namespace talvero::db::upgrade
