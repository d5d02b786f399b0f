#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::mainwin {

// Command 274: the scales' euro phase (0 lire only, 1 and 2 transition, 3 euro only) and their
// currency options.

// The option word as sixteen "0"/"1" characters: the phase as two bits (none outside 0-3), then
// the receipt, label and euro-symbol options in front, zeros up to sixteen.
QString PhaseOptionWord(int16_t phase, bool receipt, bool label, bool euroSymbol);
// The word's four hex digits X1 to X4, from the left.
std::array<QString, 4> PhaseWordDigits(const QString& word);
// ModoLire for a phase: 1 for 0 and 1, 0 for 2 and 3, unchanged otherwise.
void ApplyPhaseToModoLire(int16_t phase);
// True for the one character "0" to "3".
bool IsEuroPhaseText(const QString& text);

// The setting records (each followed by "|"): ChangePhase's carries X4 X3 X2 X1 at 28-31, the
// window's X1 X2 X3 X4 at 25-28 and the price-conversion box at 31.
QString ChangePhaseRecord(int16_t phase, int16_t p1, int16_t p2, int16_t p3);
QString EuroCfgRecord(int16_t phase, const std::array<int, 4>& checks);
inline const char* const kPhaseRequestRecord = "0002740007000000|";

// Sets ModoLire and sends the phase to every scale; an option is on when its argument is 1.
void ChangePhase(int16_t Phase, int16_t P1, int16_t P2, int16_t P3);
// Asks every scale its phase (the answers are logged in LOG.APP).
void TestEuro();
// The phase the window proposes on `today`: 0, 1 from 2001, 2 from 2002, 3 from 28 February 2002.
QString ProposedEuroPhase(const QDate& today);
// The window's confirmation after its question: a phase text that is not one digit 0-3 is
// refused (false, nothing changed or sent); otherwise ModoLire and the record as the window sets
// them, sent to every scale.
bool EuroCfgSend(const QString& phaseText, const std::array<int, 4>& checks);

// "/CHFASE" and "/TSTFASE".
void InstallEuroPhaseSwitches();

}  // namespace talvero::mainwin
