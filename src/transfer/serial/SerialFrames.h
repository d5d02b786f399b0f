#pragma once
#include <QByteArray>

namespace talvero::transfer {

// The bytes of the serial scale link. Texts travel as 8-bit characters.
namespace ctl {
inline constexpr char STX = 2, ETX = 3, ACK = 6, NAK = 21, Etb = 23;
}

// The check character of a data frame: the exclusive or, from 0, of the line's bytes and ETX.
char Calc_Xor(const QByteArray& line);
// STX, the line, ETX and the check character.
QByteArray DataFrame(const QByteArray& line);
// A modem line with carriage return and line feed; the hang-up text.
QByteArray ModemLine(const QByteArray& line);
inline const QByteArray kHangUp = QByteArrayLiteral("+++ATH\r");

// A command-file line is a modem line when it does not begin with a digit (an empty one is).
bool IsModemLine(const QByteArray& line);

// The answer text of a receive buffer holding STX and an end mark: the characters after the first
// STX, as many as the position of the first ETX (or Etb when there is no ETX) counts from 1.
QByteArray AnswerText(const QByteArray& buffer);
// The answer without its frame: cut before the first ETX, then before the first Etb, then after
// the first STX; empty when there was no end mark. Of the control characters (code 30 or less)
// only one right after a printable character, or at the start, is kept.
QByteArray CleanString(const QByteArray& text);
// True when the (cleaned) answer ends the wait for its line: it begins with "1" or holds "03E-"
// or "02E-".
bool EndsAnswer(const QByteArray& answer);

// What a modem said, looked for in a buffer that holds a carriage return: None while no line with
// more than line ends has come, Unknown for one that is none of the others.
enum class ModemReply { None, Failure, Connect, Ok, Unknown };
ModemReply ClassifyModemReply(const QByteArray& buffer);

}  // namespace talvero::transfer
