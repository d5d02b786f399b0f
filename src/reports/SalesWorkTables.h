#pragma once
#include <QString>
#include <cstdint>

namespace talvero::reports {

// The summary work tables of four sales reports, rebuilt from the receipt lines (SCONTRINO) of
// the days `from` to `to` (day numbers, both included): one row per key, transaction code and
// line kind; RPREPARTI holds the user's departments alone, so their shares add up to 100 %, a
// share of a whole of 0 being 0. False when the build stopped on an error, kept for
// LastBuildError() (the rows written so far stay).
bool FillRPReparti(int32_t from, int32_t to);
bool FillRPOperatori(int32_t from, int32_t to);
bool FillRPGruppi(int32_t from, int32_t to);
bool FillRPGenerale(int32_t from, int32_t to, const QString& repDa, const QString& repA, const QString& pluDa,
                    const QString& pluA);

// The label of a receipt line kind (PESOPEZZO 0 to 4).
QString DesOperazione(int kind);

}  // namespace talvero::reports
