#include "importer/shell/NativeArticleReaders.h"

#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ArticleWriters.h"
#include "importer/shell/BatchedRecords.h"
#include "importer/shell/CorlinaRecord.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterSettings.h"
#include "importer/shell/LabelWriter.h"
#include "importer/shell/PluSeqLayouts.h"
#include "importer/shell/SideRecordWriters.h"
#include "importer/shell/TraceabilityWriter.h"
#include "masters/articles/ShortCodeClass.h"

#include <functional>
#include <utility>

namespace talvero::importer {

namespace {

using Writer = std::function<bool(const QString& codRep, const QString& codPlu, const QString& data)>;

// The record-kind codes of 4PLU-SEQ and their writers; 01 and 02 ending in "A" delete.
struct Route {
    QString first, last;  // the codes it takes, as two-character texts
    bool deletable = false;
    Writer writer;
};

const std::vector<Route>& routes()
{
    const auto s = [](const char* c) { return QString::fromLatin1(c); };
    static const std::vector<Route> table{
        {.first = s("01"), .last = s("01"), .deletable = true, .writer = InsPLU},
        {.first = s("02"), .last = s("02"), .deletable = true, .writer = ModPLU},
        {.first = s("05"), .last = s("05"), .writer = InsETI},
        {.first = s("06"), .last = s("06"), .writer = InsTrc},
        {.first = s("07"), .last = s("07"), .writer = InsPKey},
        {.first = s("11"),
         .last = s("11"),
         .writer = [](const QString& r, const QString& p, const QString& d) { return InsIng(r, p, d, true); }},
        {.first = s("12"),
         .last = s("19"),
         .writer = [](const QString& r, const QString& p, const QString& d) { return InsIng(r, p, d, false); }},
        {.first = s("20"), .last = s("20"), .writer = InsData},
    };
    return table;
}

const Route* routeOf(const QString& code)
{
    if (code.size() != 2 || !code.at(0).isDigit() || !code.at(1).isDigit())
        return nullptr;
    for (const Route& r : routes())
        if (code >= r.first && code <= r.last)
            return &r;
    return nullptr;
}

bool write(const Fields& line)
{
    const QString codRep = line[QStringLiteral("CodRep")];
    const QString codPlu = line[QStringLiteral("CodPlu")];
    const QString data = line[QStringLiteral("Data")];
    const Route* route = routeOf(line[QStringLiteral("Kind")]);
    if (!route)
        return false;
    if (route->deletable) {
        // A line with no data part has no deletion mark to read: rejected, the import goes on.
        if (data.isEmpty())
            return false;
        if (data.back() == QLatin1Char('A'))
            return DelPLU(codRep, codPlu);
    }
    return route->writer(codRep, codPlu, data);
}

// The article's rows are looked up line by line.
const QStringList& indexedTables()
{
    static const QStringList tables{QStringLiteral("GLEAM"), QStringLiteral("ETIPLU"), QStringLiteral("INGREDIENTI"),
                                    QStringLiteral("SHCODE"), QStringLiteral("PLUTRC")};
    return tables;
}

ImportCounts readInBatches(const ImportJob& job, const PerRecord& perRecord,
                           std::optional<records::RecordLayout> layout = std::nullopt)
{
    return ReadInBatches(job, indexedTables(), perRecord, std::move(layout));
}

// The line's result, `written` being what its writer answered.
RecordResult lineResult(const QString& codRep, bool written, const QString& line)
{
    // A blank department is written by its writer and still counts as rejected.
    if (written && !codRep.trimmed().isEmpty())
        return RecordResult::imported();
    return RecordResult::rejected({}, line);
}

// The frame's fields of a line, each cut once.
struct FramedLine {
    explicit FramedLine(const QString& line)
    {
        const Fields f = Cut(PluSeqFrame(), line);
        codRep = f[QStringLiteral("CodRep")];
        codPlu = f[QStringLiteral("CodPlu")];
        kind = f[QStringLiteral("Kind")];
        data = f[QStringLiteral("Data")];
    }
    QString codRep, codPlu, kind, data;
};

// A line of the article's kind `code` that its writer takes (past the pre-check, no deletion).
bool writesArticle(const FramedLine& f, const char* code)
{
    return f.kind == QLatin1String(code) && ValueOf(f.codPlu) > 0 && !f.data.isEmpty()
           && f.data.back() != QLatin1Char('A');
}

// A kind-01 line followed by the kind-02 line of the same article: both stored as one row. The
// kind-01 line's result, the kind-02 one's in `second`; none when the lines are to be written one
// by one.
std::optional<RecordResult> pairedLines(const ImportRecord& record, RecordResult& second)
{
    const QString* following = record.following();
    if (!following || following->trimmed().isEmpty())
        return std::nullopt;
    const FramedLine f(record.raw());
    if (!writesArticle(f, "01"))
        return std::nullopt;
    const FramedLine g(*following);
    if (!writesArticle(g, "02") || g.codRep != f.codRep || g.codPlu != f.codPlu)
        return std::nullopt;
    const auto prices = InsPLUWithPrices(f.codRep, f.codPlu, f.data, g.data);
    if (!prices)
        return std::nullopt;
    record.takeFollowing();
    second = lineResult(g.codRep, *prices, *following);
    return lineResult(f.codRep, true, record.raw());
}

bool readPluSeq(ImportJob& job)
{
    InizializzoValori4PLU_INI();
    std::optional<std::pair<int32_t, RecordResult>> taken;  // a line stored with the one before it
    readInBatches(job, [&taken](const ImportRecord& r) {
        if (taken && taken->first == r.number())
            return std::exchange(taken, std::nullopt)->second;
        taken.reset();
        RecordResult second;
        if (const auto first = pairedLines(r, second)) {
            taken = {r.number() + 1, second};
            return *first;
        }
        return ImportPluSeqLine(r.raw());
    });
    return true;
}

bool readPluCorl(ImportJob& job)
{
    int32_t refused = 0;
    const ImportCounts counts = readInBatches(
        job,
        [&](const ImportRecord& r) {
            RecordResult result = ImportPluCorlRecord(r);
            if (result.end == RecordResult::End::Rejected && job.view)
                job.view->showRejected(++refused);  // the writer's own figure; the kind shows no other
            return result;
        },
        PluCorl());
    // No result line for this kind: the job's one line says what it did.
    job.state.JobLine = ResultLine(job.kind, job.fileName, counts);
    return true;
}

}  // namespace

RecordResult ImportPluSeqLine(const QString& line)
{
    if (line.trimmed().isEmpty())
        return RecordResult::skipped();
    const Fields f = Cut(PluSeqFrame(), line);
    const bool dateText = ValueOf(f[QStringLiteral("Kind")]) == 20;
    if (ValueOf(f[QStringLiteral("CodPlu")]) <= 0 && !dateText)
        return RecordResult::rejected({}, line);
    const bool written = write(f);
    return lineResult(f[QStringLiteral("CodRep")], written, line);
}

RecordResult ImportPluCorlRecord(const ImportRecord& record)
{
    const QString codRep = record.field(QStringLiteral("CodRep"));
    if (codRep == QLatin1String("  "))
        return RecordResult::skipped();
    const QString codPlu = record.field(QStringLiteral("CodPlu"));
    const Fields fields = Cut(PluCorl(), record.raw());
    if (!InsPLUCorl(codRep.trimmed(), codPlu, fields))
        return RecordResult::rejected({}, record.raw().left(66) + QStringLiteral("\r\n"));
    masters::articles::InsShs(db::SharedConnection(), codRep.trimmed(), codPlu, record.field(QStringLiteral("CodGm")),
                              record.field(QStringLiteral("ShortCodeFlag")) == QLatin1String("0")
                                  ? QStringLiteral("0")
                                  : QStringLiteral("102"));
    return RecordResult::imported();
}

void InstallNativeArticleReaders()
{
    SetKindReader(kinds::PluSeq130, readPluSeq);
    SetKindReader(kinds::PluSeq128, readPluSeq);
    SetKindReader(kinds::PluCorl, readPluCorl);
}

}  // namespace talvero::importer
