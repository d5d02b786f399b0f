/*
 * Describes the fixed 524-byte BZ00VATE record and reads its font bytes; the field names are built
 * from the line number, so the layout and its readers must both use Font() and Riga().
 */
#include "importer/foreign/Bz00VateRecord.h"

#include "importer/foreign/Bz00VarpRecord.h"

namespace talvero::importer {

namespace bz00vate {
QString Font(int line) { return QStringLiteral("Font%1").arg(line); }
QString Riga(int line) { return QStringLiteral("Riga%1").arg(line); }
}  // namespace bz00vate

const records::RecordLayout& Bz00Vate()
{
    static const records::RecordLayout layout = [] {
        constexpr int step = 51;
        QList<records::RecordLayout::Offset> fields = {{bz00::Articolo, 0, 6}};
        for (int line = 1; line <= bz00vate::Lines; ++line) {
            const int at = 6 + step * (line - 1);
            fields << records::RecordLayout::Offset{bz00vate::Font(line), at, 1}
                   << records::RecordLayout::Offset{bz00vate::Riga(line), at + 1, 50};
        }
        fields << records::RecordLayout::Offset{QStringLiteral("Riservato"), 516, 6}
               << records::RecordLayout::Offset{QStringLiteral("CrLf"), 522, 2};
        return records::RecordLayout::fromOffsets(QStringLiteral("Bz00Vate"), 524, fields);
    }();
    return layout;
}

int16_t Bz00VateFontValue(const QString& field)
{
    const QChar c = field.isEmpty() ? QChar() : field.front();
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? int16_t(c.unicode() - '0') : int16_t(0);
}

}  // namespace talvero::importer
