/*
 * Builds what goes out on the serial scale link and interprets what comes back, using functions
 * that keep no state between calls. DataFrame wraps a line and takes its check byte from Calc_Xor.
 * On the way in, AnswerText cuts the answer out of the buffer, CleanString strips its framing and
 * EndsAnswer judges the text, while modem replies go to ClassifyModemReply.
 */
#include "transfer/serial/SerialFrames.h"

namespace talvero::transfer {

char Calc_Xor(const QByteArray& line)
{
    // STX stays out of the sum and ETX goes in: "12" gives 0x31 ^ 0x32 ^ 0x03 = 0, so a zero check
    // byte is valid.
    unsigned char x = 0;
    for (const char c : line)
        x ^= static_cast<unsigned char>(c);
    return static_cast<char>(x ^ static_cast<unsigned char>(ctl::ETX));
}

QByteArray DataFrame(const QByteArray& line)
{
    QByteArray frame;
    frame.reserve(line.size() + 3);
    frame += ctl::STX;
    frame += line;
    frame += ctl::ETX;
    frame += Calc_Xor(line);
    return frame;
}

QByteArray ModemLine(const QByteArray& line) { return line + QByteArrayLiteral("\r\n"); }

bool IsModemLine(const QByteArray& line) { return line.isEmpty() || line[0] < '0' || line[0] > '9'; }

QByteArray AnswerText(const QByteArray& buffer)
{
    const qsizetype s = buffer.indexOf(ctl::STX);
    qsizetype e = buffer.indexOf(ctl::ETX);
    if (e < 0)
        e = buffer.indexOf(ctl::Etb);
    if (s < 0 || e < 0)
        return {};
    // The second argument is a length: STX "ABC" ETX has s = 0 and e = 4, which yields "ABC" plus
    // ETX. CleanString needs that end mark, since it returns nothing without one.
    return buffer.mid(s + 1, e);
}

QByteArray CleanString(const QByteArray& text)
{
    QByteArray cut = text;
    bool ended = false;
    if (const qsizetype e = cut.indexOf(ctl::ETX); e >= 0) {
        cut.truncate(e);
        ended = true;
    }
    if (const qsizetype e = cut.indexOf(ctl::Etb); e >= 0) {
        cut.truncate(e);
        ended = true;
    }
    if (const qsizetype s = cut.indexOf(ctl::STX); s >= 0)
        cut.remove(0, s + 1);
    if (!ended)
        return {};
    const auto printable = [](char c) { return static_cast<unsigned char>(c) > 30; };
    QByteArray result;
    // The neighbour is looked up in cut, not in result, so of "AB\r\nCD" the \r stays and the \n
    // goes.
    for (qsizetype i = 0; i < cut.size(); ++i)
        if (printable(cut[i]) || i == 0 || printable(cut[i - 1]))
            result += cut[i];
    return result;
}

bool EndsAnswer(const QByteArray& answer)
{
    return answer.startsWith('1') || answer.contains("03E-") || answer.contains("02E-");
}

ModemReply ClassifyModemReply(const QByteArray& buffer)
{
    if (!buffer.contains('\r'))
        return ModemReply::None;
    // Failures are tested first, so a buffer holding both CONNECT and NO CARRIER counts as a
    // failure.
    for (const char* failure : {"NO CARRIER", "NO DIALTONE", "ERROR", "NO ANSWER", "BUSY"})
        if (buffer.contains(failure))
            return ModemReply::Failure;
    if (buffer.contains("CONNECT"))
        return ModemReply::Connect;
    if (buffer.contains("OK"))
        return ModemReply::Ok;
    // Text after the last \r is a line still arriving: "\r\nRI" gives None, "\r\nRING\r" gives
    // Unknown.
    const qsizetype last = buffer.lastIndexOf('\r');
    for (qsizetype i = 0; i < last; ++i)
        if (buffer[i] != '\r' && buffer[i] != '\n' && buffer[i] != ' ')
            return ModemReply::Unknown;
    return ModemReply::None;
}

}  // namespace talvero::transfer
