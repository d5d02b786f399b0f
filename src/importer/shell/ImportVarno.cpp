#include "importer/shell/ImportVarno.h"

#include "common/ErrorBox.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/files/FileHold.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <map>

namespace talvero::importer {

namespace {

std::map<int16_t, KindReader>& readers()
{
    static std::map<int16_t, KindReader> table;
    return table;
}

ImportView*& currentView()
{
    static ImportView* view = nullptr;
    return view;
}

// Every run leaves the newest backup beside its input: "<file>.old" replaced by a fresh copy.
void backUp(const QString& fileName)
{
    if (!CanOpenFile(fileName))
        return;
    const QString input = InputFile(fileName);
    const QString backup = input + QStringLiteral(".old");
    if (QFile::exists(backup) && !QFile::remove(backup))
        basic::raiseError(basic::err::PathFileAccess);
    if (QFile::copy(input, backup))
        return;
    QFile::remove(backup);  // a part written
    // A copy that failed for want of room says so.
    if (QStorageInfo(QFileInfo(backup).absolutePath()).bytesAvailable() < QFileInfo(input).size())
        throw basic::BasicError(basic::err::DiskFull,
                                QStringLiteral("Copia di riserva ") + backup + QStringLiteral(" non riuscita: disco pieno"));
    basic::raiseError(basic::err::PathFileAccess);
}

// A fixed-length kind's file whose first record does not end as its records end is not of that
// kind, whatever its switch says; one shorter than a record has none to tell.
bool firstRecordEnds(const ImportKind& kind, const QString& fileName)
{
    const qsizetype length = kind.lengthFor(Importer().XelFormat);
    QFile file(InputFile(fileName));
    if (kind.shape != RecordShape::Fixed || length < 2 || !file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray first = file.read(length);
    return first.size() < length || FixedRecordEnds(first);
}

// A refused kind says why and, where the kind writes one, ends with a result line of zeros. The
// import has read nothing: it fails.
ImportResult refuse(const ImportKind& kind, const QString& fileName, const QString& why)
{
    WriteLOG(why);
    if (kind.counters.resultLine)
        WriteLOG(ResultLine(kind, fileName, {}));
    if (kind.shape == RecordShape::Files)
        Importer().SilentImport = true;
    return ImportResult::Failed;
}

ImportResult dispatch(const QString& fileName, int16_t selection)
{
    ImporterState& state = Importer();
    if (state.SilentImport && !CanOpenFile(fileName)) {
        WriteLOG(QStringLiteral("Errore: file ") + fileName + QStringLiteral(" non trovato"));
        return ImportResult::Failed;
    }
    // A second importer of the same file (a scheduler's run while another is still going) would
    // make the backup and read the records along with it.
    const files::FileHold hold(InputFile(fileName));
    if (CanOpenFile(fileName) && !hold.held()) {
        ui::MsgBox(QStringLiteral("Errore: un'altra importazione del file ") + fileName + QStringLiteral(" è in corso"),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Messaggio di servizio"));
        return ImportResult::Failed;
    }
    backUp(fileName);
    const ImportKind* kind = KindOf(selection);
    if (!kind || kind->shape == RecordShape::None) {
        WriteLOG(QStringLiteral("Errore: formato dell'archivio ") + fileName + QStringLiteral(" non riconosciuto"));
        return ImportResult::Failed;
    }
    if (state.DbVersion < kind->minimumVersion())
        return refuse(*kind, fileName, kind->refusal());
    const auto reader = readers().find(selection);
    if (reader == readers().end() || !reader->second) {
        WriteLOG(QStringLiteral("Errore: formato ") + kind->name + QStringLiteral(" non ancora disponibile"));
        return ImportResult::NotBuilt;
    }
    if (!firstRecordEnds(*kind, fileName))
        return refuse(*kind, fileName, kind->logWord() + fileName + QStringLiteral(" Errore: formato del file non riconosciuto"));
    ImportJob job{*kind, fileName, state, state.SilentImport ? nullptr : currentView()};
    return reader->second(job) ? ImportResult::Done : ImportResult::Failed;
}

}  // namespace

ImportFormat ImportJob::format(std::optional<records::RecordLayout> layout) const
{
    ImportFormat f = FormatOf(kind.kind, state.XelFormat);
    f.layout = std::move(layout);
    return f;
}

ImportCounts ImportJob::read(const PerRecord& perRecord, std::optional<records::RecordLayout> layout,
                             const Settle& settle) const
{
    return ReadRecords(format(std::move(layout)), fileName, perRecord, view, settle);
}

void SetKindReader(int16_t kind, KindReader reader) { readers()[kind] = std::move(reader); }

bool HasKindReader(int16_t kind)
{
    const auto found = readers().find(kind);
    return found != readers().end() && found->second;
}

void SetImportView(ImportView* view) { currentView() = view; }

ImportResult ImportVarno(const QString& fileName, int16_t selection)
{
    ui::HourglassScope hourglass;
    try {
        return dispatch(fileName, selection);
    } catch (const basic::BasicError& e) {
        // Shown in a silent run too; the batch ui puts it in IMPORT.LOG.
        common::Show(common::ErrorBoxForm::PlainErrore(), QStringLiteral("ImportVarno()"), e);
        return ImportResult::Failed;
    }
}

}  // namespace talvero::importer
