#pragma once
#include <QString>
#include <cstdint>

namespace talvero::lotwindow {

// The choices of the special lot operations dialog, its answer to the lot window.
namespace lotop {
inline constexpr int16_t None = 0, Delete = 1, Exhaust = 2, Storno = 4;
}

// Asks the user to type back a drawn four-digit code under the message (input box "ATTENZIONE");
// true only for the code exactly as shown.
bool ChiediCodiceConferma(const QString& message);

// Manual exhaustion is offered unless the lot's first register row has STATUS 4 or more, or both
// date thresholds are 0. A failing read raises its error.
bool ExhaustionAllowed(const QString& serialNumber);

// The prompts of the two confirmed operations for the row.
QString DeletionMessage(const QString& row);
QString ExhaustionMessage(const QString& row);

}  // namespace talvero::lotwindow
