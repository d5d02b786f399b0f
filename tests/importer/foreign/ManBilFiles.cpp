/*
 * Builds MANBIL test records from the importer's own layout, so that field positions are not
 * repeated in the tests. The flag-record builders only put a field list together and pass it down
 * to ManBilRecord, which places the bytes.
 */
#include "importer/foreign/ManBilFiles.h"

#include "importer/foreign/ManBilRecord.h"

namespace talvero::test {

QByteArray ManBilRecord(const std::vector<ManBilField>& fields)
{
    QByteArray record(663, ' ');
    record += "\r\n";
    const records::RecordLayout& layout = importer::ManBil();
    for (const auto& [name, bytes] : fields) {
        const records::FieldSpec* spec = layout.field(QString::fromLatin1(name));
        // A misspelt field name stops the test instead of leaving the field blank unnoticed.
        if (!spec)
            throw std::logic_error(name);
        // Layout positions count from 1. As many bytes are removed as put in, so the record keeps
        // its length.
        record.replace(spec->first - 1, qMin<qsizetype>(bytes.size(), spec->width), bytes.left(spec->width));
    }
    return record;
}

QByteArray ManBilFlagRecord(const std::vector<ManBilField>& fields)
{
    std::vector<ManBilField> all{{"Reparto", "S"}};
    all.insert(all.end(), fields.begin(), fields.end());
    return ManBilRecord(all);
}

QByteArray ManBilFlagsAllOnBut(const QStringList& off, const QByteArray& lineFlags)
{
    // The field pairs hold bare pointers into these names, so the names must outlive them.
    std::vector<QByteArray> names;
    for (const records::FieldSpec& f : importer::ManBil().fields())
        if (f.name != QLatin1String("CrLf") && f.name != QLatin1String("Reparto"))
            names.push_back(f.name.toLatin1());
    std::vector<ManBilField> fields;
    for (const QByteArray& name : names) {
        // Given line flags replace the single S or N of the text field, whatever off says.
        if (name == "Testo" && !lineFlags.isEmpty())
            fields.emplace_back(name.constData(), lineFlags);
        else
            fields.emplace_back(name.constData(), off.contains(QString::fromLatin1(name)) ? "N" : "S");
    }
    return ManBilFlagRecord(fields);
}

QByteArray ManBilText(const QStringList& lines) { return lines.join(QChar(0x1D)).toLatin1(); }

}  // namespace talvero::test
