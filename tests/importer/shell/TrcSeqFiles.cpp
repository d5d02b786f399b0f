/*
 * Builds single 4TRC-SEQ and 4TRB-SEQ records for tests from the importer's own layouts. The texts
 * become a row keyed by field number, compose lays that row out, and place then writes the codes
 * over it exactly as given, even malformed ones. Conversion to Windows-1252 comes last, because
 * place counts characters.
 */
#include "importer/shell/TrcSeqFiles.h"

#include "importer/shell/TrcSeqLayouts.h"
#include "platform/files/Windows1252.h"
#include "records/RecordLayout.h"

namespace talvero::test {

namespace {

// A field of a composed record put back as the test gives it, unpadded ("5X", "  ").
void place(QString& record, const records::RecordLayout& layout, const QString& field, const QString& value)
{
    const records::FieldSpec* spec = layout.field(field);
    // Layout positions start at 1, QString's at 0. The value is padded and also cut to the field's
    // width, so the fields after it never move.
    record.replace(spec->first - 1, spec->width, value.leftJustified(spec->width, QLatin1Char(' '), true));
}

}  // namespace

QByteArray TrcRecord(const QString& code, const QStringList& texts)
{
    QHash<QString, basic::Variant> row;
    for (int k = 1; k <= texts.size(); ++k)
        row.insert(importer::TextField(k), texts[k - 1]);
    QString record = importer::TrcSeq().compose(records::MapSource(row));
    place(record, importer::TrcSeq(), QStringLiteral("RIGA"), code);
    return files::ToWindows1252(record);
}

QByteArray TrbRecord(const QString& code, const QString& description, const QStringList& codes,
                     const QStringList& texts)
{
    QHash<QString, basic::Variant> row{{QStringLiteral("DESSHS"), description}};
    for (int k = 1; k <= texts.size(); ++k)
        row.insert(importer::TextField(k), texts[k - 1]);
    QString record = importer::TrbSeq().compose(records::MapSource(row));
    place(record, importer::TrbSeq(), QStringLiteral("CODSHS"), code);
    for (int k = 1; k <= codes.size(); ++k)
        place(record, importer::TrbSeq(), importer::CodeField(k), codes[k - 1]);
    return files::ToWindows1252(record);
}

}  // namespace talvero::test
