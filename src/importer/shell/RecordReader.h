#pragma once
#include "importer/shell/ImportKinds.h"
#include "records/RecordLayout.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace talvero::importer {

// How one kind's file is read: its row of the kind table, the length of its fixed records (the
// XEL variant's when "/XEL" is given) and, for the kinds whose writers take fields, the record
// layout (RecordLayout::fromOffsets over the record sheet's 0-based offsets).
struct ImportFormat {
    const ImportKind* kind = nullptr;
    int32_t recordLength = 0;
    std::optional<records::RecordLayout> layout = {};
};
// The format of a kind as the kind table gives it, without a layout.
ImportFormat FormatOf(int16_t kind, bool xelFormat = false);

// One record as the reader hands it to the kind's writer: a text line without its end, or a whole
// fixed record (its CR LF included), every byte one Windows-1252 character.
class ImportRecord final {
public:
    ImportRecord(const ImportFormat& format, QString raw, int32_t number, const QString* following = nullptr)
        : format_(&format), raw_(std::move(raw)), number_(number), following_(following)
    {}
    const QString& raw() const { return raw_; }
    int32_t number() const { return number_; }  // 1 for the file's first record
    // A field of the format's layout, blanks kept; empty for a field the record is too short for.
    QString field(const QString& name) const;
    // The text line after this one, for a writer that stores two lines together; none at the end
    // of the file and for fixed records.
    const QString* following() const { return following_; }
    // The writer stored the following line with this one: that line is handed on even when the
    // import is stopped meanwhile, so that it is counted.
    void takeFollowing() const { followingTaken_ = true; }
    bool followingTaken() const { return followingTaken_; }

private:
    const ImportFormat* format_;
    QString raw_;
    int32_t number_;
    const QString* following_;
    mutable bool followingTaken_ = false;
};

// How a record ended. A rejection's reason, when not empty, goes to IMPORT.LOG as
// "<log word><file> Record <n> <reason>" (the writers that answer with a text); its errLine, when
// not empty, goes to IMPORT.ERR (the raw record of the kinds that keep it). Stop ends the file at
// that record, uncounted; the result line still follows.
struct RecordResult {
    enum class End { Imported, Rejected, Skipped, Stop };
    End end = End::Imported;
    QString reason = {};
    QString errLine = {};

    static RecordResult imported() { return {}; }
    static RecordResult skipped() { return {.end = End::Skipped}; }
    static RecordResult stop() { return {.end = End::Stop}; }
    static RecordResult rejected(QString reason = {}, QString errLine = {})
    {
        return {.end = End::Rejected, .reason = std::move(reason), .errLine = std::move(errLine)};
    }
};
using PerRecord = std::function<RecordResult(const ImportRecord&)>;

// The window's counters while an import runs; none in a silent run.
class ImportView {
public:
    virtual ~ImportView() = default;
    virtual void showImported(int32_t imported) = 0;  // the label and the progress bar
    virtual void showRejected(int32_t rejected) = 0;
    virtual void showFileRead() {}  // the file read to its end: the bar full
};

// The two counts of one import: 32-bit, so a long file is read to its end.
struct ImportCounts {
    int32_t imported = 0;
    int32_t rejected = 0;
};

// "<log word><file> Record importati = <imported> scartati = <rejected>".
QString ResultLine(const ImportKind& kind, const QString& fileName, const ImportCounts& counts);
// The counts of a result line; none for another line.
std::optional<ImportCounts> CountsOf(const QString& resultLine);
// "<log word><file> Record <n> <reason>", n right-aligned in five characters (a longer number
// is written whole).
QString RejectLine(const ImportKind& kind, const QString& fileName, int32_t number, const QString& reason);

// A record of a fixed-length kind ends in CR LF at its last two bytes.
inline bool FixedRecordEnds(QByteArrayView record) { return record.endsWith("\r\n"); }

// The end of a reading that holds its records until it commits them: settle(false) once the file
// is read (the last commit, which may raise), settle(true) after an error (raises nothing); each
// gives the counts stored.
using Settle = std::function<ImportCounts(bool failed)>;
// Runs read, settles it and tells the counts settled, also when an error ends the reading; the
// error goes on to the caller, which tells it after them.
ImportCounts SettleAndTell(const std::function<void()>& read, const Settle& settle,
                           const std::function<void(const ImportCounts&)>& tell);

// Reads the file record by record (text lines ended by CR or CR LF, or whole fixed records of
// the format's length; a shorter tail is never handed on), hands each to perRecord, counts,
// writes the reject lines, shows the counters the kind's row names on the view (nullptr: silent)
// and ends with the kind's result line. A file that cannot be opened, or an error a writer lets
// through, raises; nothing of the result is written then, unless the reading is settled: then the
// result line comes after the last commit and tells the counts stored, after an error too.
ImportCounts ReadRecords(const ImportFormat& format, const QString& fileName, const PerRecord& perRecord,
                         ImportView* view = nullptr, const Settle& settle = {});

// ReadRecords for the whole-file readers of the 4.x database: an error a record raises ends the
// file with "<head> Errore record: <n> - <description>" (the result line still follows). False
// when an error ended it.
bool ReadRecordsToError(const ImportFormat& format, const QString& fileName, const QString& head,
                        const PerRecord& perRecord, ImportView* view = nullptr);

}  // namespace talvero::importer
