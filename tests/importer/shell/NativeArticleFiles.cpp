/*
 * Builds fixed-width article records from their fields, puts the department, article and kind in
 * front and writes the finished lines to a shop's folder as Windows-1252 bytes.
 */
#include "importer/shell/NativeArticleFiles.h"

#include "platform/files/Windows1252.h"

namespace talvero::test {

QString PluSeqLine(int codRep, int codPlu, const char* kind, const QString& data)
{
    // A two-character kind makes a line of 4 + 6 + 2 + 116 = 128 characters; the true also cuts
    // longer data.
    return QStringLiteral("%1%2").arg(codRep, 4, 10, QLatin1Char('0')).arg(codPlu, 6, 10, QLatin1Char('0'))
        + QString::fromLatin1(kind) + data.leftJustified(116, QLatin1Char(' '), true);
}

QString Article01::data() const
{
    return description.leftJustified(100, QLatin1Char(' '), true) + codGm + codPre + codIva1 + codIva2 + prefix
        + margins + end;
}

QString Prices02::data() const
{
    return san + codTara + price1 + price2 + price3 + price4 + qtaLi1 + qtaLi2 + QString(11, QLatin1Char(' ')) + price5
        + QString(33, QLatin1Char(' ')) + end;
}

void WritePluSeq(const ShopDatabase& shop, const QString& name, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += files::ToWindows1252(line) + "\r\n";
    WriteBytes(shop.file(name), bytes);
}

}  // namespace talvero::test
