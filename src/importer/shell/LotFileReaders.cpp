#include "importer/shell/LotFileReaders.h"

#include "db/Sql.h"
#include "db/StepBatch.h"
#include "db/TempInMemory.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/BovinoLots.h"
#include "importer/shell/ImportMark.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterSettings.h"
#include "importer/shell/LotItems.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/LotRowWriter.h"
#include "importer/shell/StoredCounts.h"
#include "platform/basic/BasicError.h"
#include "platform/files/Windows1252.h"
#include "state/ImportStop.h"
#include "state/ImporterState.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <memory>
#include <vector>

namespace talvero::importer {

namespace {

constexpr int kQKLottiItems = 39;
constexpr int kLinesPerCommit = 2000;  // as the article files: write transactions of many records

QString wholeFile(const QString& fileName)
{
    QFile file(InputFile(fileName));
    if (!file.open(QIODevice::ReadOnly))
        basic::raiseError(basic::err::FileNotFound);
    return files::FromWindows1252(file.readAll());
}

QString firstLine(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
        ++end;
    return text.left(end);
}

QString plainNumber(const QString& field) { return ValueText(ValueOf(field)); }

// The run over the records of one QKLOTTI file.
class QKLottiRun final {
public:
    explicit QKLottiRun(const ImportJob& job) : job_(job) {}

    RecordResult record(const QStringList& f, int32_t number)
    {
        ImporterState& s = job_.state;
        for (size_t n = 0; n < s.LotColumns.size(); ++n)
            s.LotColumns[n] = f[9 + qsizetype(n)];
        if (!isTipVarRTRC_400(f[0])) {
            WriteLOG(prefix() + QStringLiteral(" Record ") + QString::number(number)
                     + QStringLiteral(" non acquisito "));
            return RecordResult::rejected();
        }
        const QString& department = f[3];
        const QString& group = f[4];
        const bool lookedUp = department != lastDepartment_ || group != lastGroup_;
        if (lookedUp) {
            lastDepartment_ = department;
            lastGroup_ = group;
            GetRiga0_NORM_MACI_400(plainNumber(department), plainNumber(group));
        }
        if (s.Riga0NORM.isEmpty()) {
            if (lookedUp)
                WriteLOG(prefix() + QStringLiteral(" Riga 0 del banco ") + department
                         + QStringLiteral(" non trovato, record ") + QString::number(number)
                         + QStringLiteral(" non acquisito "));
            return RecordResult::rejected();
        }
        const QString answer = InsQKLotti(job_.fileName, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
        if (answer.isEmpty())
            return RecordResult::imported();
        WriteLOG(RejectLine(job_.kind, job_.fileName, number, answer));
        return RecordResult::rejected();
    }

private:
    QString prefix() const { return job_.kind.logWord() + job_.fileName; }
    const ImportJob& job_;
    QString lastDepartment_ = QStringLiteral("X");
    QString lastGroup_ = QStringLiteral("X");
};

// Every new lot reads the greatest serial number of three tables: indexed for the time of the
// import, so a long file stays linear. The lots' own index on it comes with version 42004; the
// importer does not upgrade, so an older database has its lots indexed for the time too.
constexpr int32_t kLotsIndexedBySerial = 42004;

std::vector<std::unique_ptr<db::WalkIndex>> serialIndexes()
{
    std::vector<const char*> tables{"SHORTCODE", "RTRC_REG"};
    if (Importer().DbVersion < kLotsIndexedBySerial)
        tables.push_back("RTRC");
    std::vector<std::unique_ptr<db::WalkIndex>> indexes;
    for (const char* table : tables)
        indexes.push_back(std::make_unique<db::WalkIndex>(QString::fromLatin1(table), QStringLiteral("SERIALNUMBER")));
    return indexes;
}

// Reads the lines and ends with the result line of the counts stored.
void readQKLotti(const ImportJob& job, const QString& text)
{
    ImportMark mark(job.fileName, text.toUtf8());
    const auto indexes = serialIndexes();
    const db::TempInMemory journals;  // a savepoint a record
    QKLottiRun run(job);
    LotItems items(text);
    ImportCounts counts;
    db::StepBatch batch(kLinesPerCommit, db::StepBatch::kImportHold);
    int32_t number = 0;
    int32_t unmarked = 0;  // the last record stored in the open transaction, its mark not yet written
    batch.beforeCommit([&] {
        if (unmarked > 0)
            mark.store(unmarked);
        unmarked = 0;
    });
    StoredCounts stored(batch, counts);
    const auto read = [&] {
        while (!items.atEnd() && !ImportStopped()) {
            ++number;
            const auto record = items.record(kQKLottiItems);
            if (!record)
                break;  // a last record cut short is dropped
            if (number <= mark.stored())
                continue;  // stored by a run that was stopped
            batch.step([&] {
                Count(counts, run.record(*record, number));
                unmarked = number;
            });
        }
    };
    SettleAndTell(read, stored.settler(),
                  [&](const ImportCounts& c) { WriteLOG(ResultLine(job.kind, job.fileName, c)); });
}

// A lot file's name with its ending ".txt" (in any letter case) replaced.
QString withEnding(const QString& name, const char* ending)
{
    const qsizetype dot = name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? name.size() - 4 : name.size();
    return name.left(dot) + QLatin1String(ending);
}

// Gives the file its new name, replacing a file of that name; a failure ends the run.
void moveTo(const QString& from, const QString& to)
{
    if (QFile::exists(to) && !QFile::remove(to))
        basic::raiseError(basic::err::PathFileAccess);
    if (!QFile::rename(from, to))
        basic::raiseError(basic::err::PathFileAccess);
}

// The lot files of the sales point ("000": all) in the current folder, matched in any letter
// case, in ascending order of name.
QStringList lotFiles(const QString& pdv)
{
    const QString pattern = pdv == QLatin1String("000") ? QStringLiteral("BOVINO_*.txt")
                                                        : QStringLiteral("BOVINO_") + pdv + QStringLiteral("_*.txt");
    QDir folder = QDir::current();
    folder.setNameFilters({pattern});
    folder.setFilter(QDir::Files);
    folder.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList names = folder.entryList();
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

bool ImportVdLotti(ImportJob& job)
{
    InizializzoValoriVDLOTTI_INI();
    InizializzoValoriQKLOTTI_INI();
    bool allRead = true;
    for (const QString& name : lotFiles(job.state.JobFile)) {
        const QString done = withEnding(name, ".ela_");
        if (CanOpenFile(done)) {
            WriteLOG(QStringLiteral("VDLOTTI Warning: File gia' elaborato ") + name);
            moveTo(name, withEnding(name, ".001"));
        } else if (InsVDLotti(name, job.state.JobFile) == LotFileOutcome::Read) {
            if (ImportStopped()) {
                allRead = false;  // read in part: it keeps its name and its mark
                break;
            }
            moveTo(name, done);
            ImportMark::Forget(name);
        } else {
            allRead = false;  // refused or unreadable: it keeps its name for the next run
        }
    }
    job.state.SilentImport = true;  // no end box: every file has its own lines
    return allRead;
}

bool ImportQKLotti(ImportJob& job)
{
    InizializzoValoriQKLOTTI_INI();
    const QString text = wholeFile(job.fileName);
    if (isCSVIllegal(firstLine(text))) {
        WriteLOG(job.kind.logWord() + job.fileName + QStringLiteral(" Errore: Formato del record non gestito"));
        WriteLOG(ResultLine(job.kind, job.fileName, {}));
        return false;
    }
    readQKLotti(job, text);
    if (ImportStopped())
        return false;  // the mark stays: the next run goes on from it
    ImportMark::Forget(job.fileName);
    return true;
}

void InstallLotFileReaders()
{
    SetKindReader(kinds::QkLotti, ImportQKLotti);
    SetKindReader(kinds::VdLotti, ImportVdLotti);
}

}  // namespace talvero::importer
