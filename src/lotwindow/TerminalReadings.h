#pragma once
#include "records/RecordLayout.h"

#include <QString>

namespace talvero::lotwindow {

// The weight record of the terminal's routine 32: status at 1, unit at 3, then gross, net, tare
// and high-resolution weight of nine characters each, one blank between fields.
const records::RecordLayout& TerminalWeightRecord();

// Field names of that layout.
namespace weight {
inline const QString Status = QStringLiteral("STATO");
inline const QString Unit = QStringLiteral("UNITA");
inline const QString Gross = QStringLiteral("LORDO");
inline const QString Net = QStringLiteral("NETTO");
inline const QString Tare = QStringLiteral("TARA");
inline const QString Hires = QStringLiteral("ALTARIS");
}  // namespace weight

// What the weighing window shows of one record.
struct WeightReading {
    QString status;  // "STABILE", ..., "" for an unknown code
    QString unit;  // "kg", ..., "N/A"
    QString gross, net, tare, hires;  // nine characters as they stand, or "-------"
    bool netNoWeight = false;  // the net field held something that is not a weight (not blanks)
    // Only a stable weight may be accepted.
    bool acceptable() const;
};
WeightReading ReadWeightRecord(const QString& record);

// A value field: its nine characters when all nine are there and hold a weight (blanks around,
// digits with at most one decimal point, a minus sign right before the first digit), else
// "-------". Exponents, a plus sign and blanks inside are not weights.
QString WeightValue(const QString& field);
// A field that holds something other than blanks and is no weight.
bool IsNoWeight(const QString& field);
QString WeightStatusText(const QString& code);
QString MeasureUnitText(const QString& code);

// The tare answer (routine 28), cleaned and upper-cased: "TARA SETTATA", ..., "N/A".
QString TareResultText(const QString& answer);
// The current scale of the active-scales answer (routine 27), cleaned; 0 when its place holds
// no digit; -1 for a blank answer, which carries nothing.
int CurrentScale(const QString& answer);
// The selection answer (routine 29) begins "SB", in any case.
bool SelectionSucceeded(const QString& answer);
// The identity to show: "P.C." for a blank answer.
QString TerminalIdentity(const QString& answer);

}  // namespace talvero::lotwindow
