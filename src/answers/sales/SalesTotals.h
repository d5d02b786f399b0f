#pragma once
#include <QString>

namespace talvero::answers {

// The sales totals the scales return, one line each, filed under the day of reading in the RP_*
// tables (a later reading of the same day replaces the figures; 400 adds a row). 408 and 505 also
// book the sale in MOVIMENTI. A line that cannot be stored is skipped; 502, 504 and 505 report it
// with a box (logged in unattended runs).
void Answer400(const QString& line);  // RP_PLU, department totals with customers
void Answer404(const QString& line);  // RP_OPE, operators
void Answer408(const QString& line);  // RP_PLU, articles
void Answer411(const QString& line);  // RP_VAT, VAT rates
void Answer502(const QString& line);  // RP_DEP, departments
void Answer504(const QString& line);  // RP_GRP, merchandise groups
void Answer505(const QString& line);  // RP_GEN, general report per article and variations

}  // namespace talvero::answers
