#include "importer/foreign/Lista2Import.h"

#include "common/ScaleText.h"
#include "db/Sql.h"
#include "importer/foreign/ForeignSettingsReader.h"
#include "importer/foreign/ListaRecord.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ImportVarno.h"
#include "importer/writer/ArticleWriter.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"

namespace talvero::importer {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The code and long code fields read as 16-bit numbers; a blank field is 0.
int16_t codeOf(const QString& field) { return basic::Trim(field).isEmpty() ? int16_t(0) : ListaShort(field); }

int16_t articleCode(const ImportRecord& r)
{
    const int16_t code = codeOf(r.field(QStringLiteral("CODICE")));
    return code != 0 ? code : codeOf(r.field(QStringLiteral("CODLUNGO")));
}

// The first k lines of the stored text, padded with empty ones; none for k 0 or below.
QStringList keptLines(const QString& lista, int k)
{
    if (k <= 0)
        return {};
    QStringList lines = lista.isEmpty() ? QStringList() : lista.split(kCrLf);
    lines.resize(k);
    return lines;
}

// The kept lines, then the record's, each trimmed on the right and ended by CR LF; empty when no
// line holds anything.
QString ingredientText(const QStringList& kept, const std::array<QString, 20>& fields)
{
    QString text;
    bool content = false;
    const auto append = [&](const QString& line) {
        const QString trimmed = basic::RTrim(line);
        content = content || !trimmed.isEmpty();
        text += trimmed + kCrLf;
    };
    for (const QString& line : kept)
        append(line);
    for (const QString& line : fields)
        append(line);
    return content ? common::TrimRightSet(text, QStringLiteral(" \r\n")) : QString();
}

bool readLista2(ImportJob& job)
{
    InizializzoValori_INI();
    InizializzoValoriLista_INI();
    job.read([&](const ImportRecord& r) { return ListaRecordTo(job, r, InsLista2); }, Lista());
    return true;
}

}  // namespace

bool InsLista2(const ImportRecord& record)
{
    return Runs([&] {
        const int16_t d = ConvBancoOf(ListaShort(record.field(QStringLiteral("REPARTO"))));
        const int16_t code = articleCode(record);
        const int16_t k = RigheToIngOf(d);
        const std::array<QString, 20> fields = ListaFields(record.field(QStringLiteral("TESTO")));
        // A live row that already holds the text is left as it is, so an unchanged file sends nothing.
        WriteIngredients(
            {.department = d,
             .plu = code,
             .text = [&](const QString& stored, bool) { return ingredientText(keptLines(stored, k), fields); },
             .fromTemplate = false,
             .emptyWritesNothing = true});
    });
}

void InstallLista2Reader()
{
    SetKindReader(kinds::Lista2Acq, readLista2);
    SetKindReader(kinds::Lista2Dat, readLista2);
}

}  // namespace talvero::importer
