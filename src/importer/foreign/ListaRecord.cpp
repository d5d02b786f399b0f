/*
 * Defines how a Lista record is cut, how its fields become numbers and how its outcome is counted,
 * and loads the settings that direct its texts. The number readers raise instead of returning a
 * substitute, so callers must run where errors are caught. BancoTracc and CampoToCol go into the
 * importer state, where the LISTA5 imports read them for each record.
 */
#include "importer/foreign/ListaRecord.h"

#include "common/IniAccess.h"
#include "common/lists/ListQuery.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"

namespace talvero::importer {

const records::RecordLayout& Lista()
{
    // Built once, on the first call. The fields adjoin without gaps: TESTO ends at 12 + 765 = 777,
    // and FINE fills 777 and 778.
    static const records::RecordLayout layout =
        records::RecordLayout::fromOffsets(QStringLiteral("Lista"), kListaLength,
                                           {{QStringLiteral("REPARTO"), 0, 2},
                                            {QStringLiteral("CODICE"), 2, 3},
                                            {QStringLiteral("CODLUNGO"), 5, 6},
                                            {QStringLiteral("SPARE"), 11, 1},
                                            {QStringLiteral("TESTO"), 12, 765},
                                            {QStringLiteral("FINE"), 777, 2}});
    return layout;
}

std::array<QString, 20> ListaFields(const QString& textArea)
{
    std::array<QString, 20> fields;
    // Empty pieces are kept, so positions hold: "A", 0x1D, 0x1D, "C" gives field 1 "A", field 2
    // empty and field 3 "C".
    const QStringList pieces = textArea.split(QChar(0x1D));
    for (qsizetype i = 0; i < pieces.size() && i < qsizetype(fields.size()); ++i)
        fields[size_t(i)] = pieces[i];
    return fields;
}

long ListaWhole(const QString& field)
{
    const auto value = common::lists::CodeNumber(field);
    if (!value)
        basic::raiseError(basic::err::TypeMismatch);
    return *value;
}

int16_t ListaShort(const QString& field)
{
    const long value = ListaWhole(field);
    // 40000 is a whole number but raises here, where a plain cast would wrap it to -25536.
    if (value < INT16_MIN || value > INT16_MAX)
        basic::raiseError(basic::err::TypeMismatch);
    return int16_t(value);
}

void InizializzoValoriLista_INI()
{
    const QString file = ImporterFile(QStringLiteral("Impvarno.ini"));
    const auto read = [&](const QString& key, int defaultValue) {
        const QString text = common::ReadIni(file, QStringLiteral("LISTA5"), key, QString::number(defaultValue));
        // A text without a leading number gives 0, not the default, which serves only when the key
        // is not found.
        return basic::CInt(basic::Variant(basic::Val(basic::Variant(text))));
    };
    ImporterState& s = Importer();
    s.BancoTracc = read(QStringLiteral("BancoTracc"), 0);
    for (int n = 1; n <= int(s.CampoToCol.size()); ++n)
        s.CampoToCol[size_t(n - 1)] = read(QStringLiteral("Campo%1ToCol").arg(n, 2, 10, QLatin1Char('0')), n);
}

RecordResult ListaRecordTo(const ImportJob& job, const ImportRecord& record, bool (*writer)(const ImportRecord&))
{
    // Tested before the department, so a header with a blank one is still skipped, not rejected.
    if ((job.kind.kind == kinds::Lista5Dat || job.kind.kind == kinds::Lista2Dat) && record.number() == 1)
        return RecordResult::skipped();
    if (basic::Trim(record.field(QStringLiteral("REPARTO"))).isEmpty())
        return RecordResult::rejected();
    return writer(record) ? RecordResult::imported() : RecordResult::rejected();
}

}  // namespace talvero::importer
