#pragma once
#include <QString>
#include <optional>

namespace talvero::transfer {

// The phone number the modem dials: trimmed, without blanks, "-", "(" and ")". Nothing when what
// remains is empty or holds anything but dial characters (digits, "," "W" "P" "T" "*" "#", in
// either case), so no text can reach the modem as a command of its own.
std::optional<QString> DialNumber(const QString& phoneNumber);

// The message of a number refused by DialNumber.
QString DialNumberRefused(const QString& phoneNumber);

}  // namespace talvero::transfer
