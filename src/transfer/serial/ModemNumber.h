#pragma once
#include <QString>
#include <optional>

namespace talvero::transfer {

// The phone number the modem dials: trimmed, without blanks, "-", "(" and ")". Nothing when what
// remains is empty or holds anything but dial characters (digits, "," "W" "P" "T" "*" "#", in
// either case), so no text can reach the modem as a command of its own.
std::optional<QString> DialNumber(const QString& phoneNumber);

// The box that tells a number was refused by DialNumber.
void RefuseDialNumber(const QString& phoneNumber);

// For the "/MODEM" switch: stores the dial number of `phoneNumber` as ModemPhoneNumber and returns
// true; a number DialNumber refuses is reported in a box, nothing is stored and the result is
// false (the modem line must then not be used).
bool SetModemPhoneNumber(const QString& phoneNumber);

}  // namespace talvero::transfer
