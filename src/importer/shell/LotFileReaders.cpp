#include "importer/shell/LotFileReaders.h"

#include "db/StepBatch.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterSettings.h"
#include "importer/shell/LotItems.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/LotRowWriter.h"
#include "platform/basic/BasicError.h"
#include "platform/files/Windows1252.h"

#include <QFile>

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
            WriteLOG(prefix() + QStringLiteral(" Record ") + QString::number(number) + QStringLiteral(" non acquisito "));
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
                WriteLOG(prefix() + QStringLiteral(" Riga 0 del banco ") + department + QStringLiteral(" non trovato, record ")
                         + QString::number(number) + QStringLiteral(" non acquisito "));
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

ImportCounts readQKLotti(const ImportJob& job, const QString& text)
{
    QKLottiRun run(job);
    LotItems items(text);
    ImportCounts counts;
    db::StepBatch batch(kLinesPerCommit);
    int32_t number = 0;
    try {
        while (!items.atEnd()) {
            ++number;
            const auto record = items.record(kQKLottiItems);
            if (!record)
                break;  // a last record cut short is dropped
            batch.step([&] {
                const RecordResult result = run.record(*record, number);
                (result.end == RecordResult::End::Imported ? counts.imported : counts.rejected) += 1;
            });
        }
    } catch (...) {
        batch.commit();
        throw;
    }
    batch.commit();
    return counts;
}

}  // namespace

bool ImportQKLotti(ImportJob& job)
{
    InizializzoValoriQKLOTTI_INI();
    const QString text = wholeFile(job.fileName);
    if (isCSVIllegal(firstLine(text))) {
        WriteLOG(job.kind.logWord() + job.fileName + QStringLiteral(" Errore: Formato del record non gestito"));
        WriteLOG(ResultLine(job.kind, job.fileName, {}));
        return false;
    }
    WriteLOG(ResultLine(job.kind, job.fileName, readQKLotti(job, text)));
    return true;
}

void InstallLotFileReaders() { SetKindReader(15, ImportQKLotti); }

}  // namespace talvero::importer
