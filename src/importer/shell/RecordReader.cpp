#include "importer/shell/RecordReader.h"

#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/files/Windows1252.h"
#include "state/ImportStop.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace talvero::importer {

namespace {

// The file read in large pieces; the bytes from `pos` on are those not handed on yet.
class Chunks final {
public:
    explicit Chunks(const QString& path) : file_(InputFile(path))
    {
        if (!file_.open(QIODevice::ReadOnly))
            basic::raiseError(basic::err::FileNotFound);
    }
    // At least `need` bytes after pos, unless the file ends first; false when none is left.
    bool ensure(qsizetype need)
    {
        while (buffer_.size() - pos_ < need && !atEnd_) {
            buffer_.remove(0, pos_);
            pos_ = 0;
            const QByteArray more = file_.read(kPiece);
            if (more.isEmpty())
                atEnd_ = true;
            buffer_.append(more);
        }
        return buffer_.size() > pos_;
    }
    qsizetype available() const { return buffer_.size() - pos_; }
    bool atEnd() const { return atEnd_; }
    const char* data() const { return buffer_.constData() + pos_; }
    void skip(qsizetype n) { pos_ += n; }
    // Past the next CR LF (or to the file's end when none follows): where the next record begins
    // after one that did not end where its kind's records end.
    void skipPastCrLf()
    {
        qsizetype searched = 0;
        for (;;) {
            const qsizetype at = QByteArrayView(data(), available()).indexOf("\r\n", searched);
            if (at >= 0) {
                skip(at + 2);
                return;
            }
            searched = std::max<qsizetype>(0, available() - 1);
            if (atEnd_ || !readMore()) {
                skip(available());
                return;
            }
        }
    }
    // Pieces of kPiece after the current one, so a line longer than one piece is found too.
    bool readMore()
    {
        const qsizetype before = available();
        ensure(before + 1);
        return available() > before;
    }

private:
    static constexpr qsizetype kPiece = 1 << 20;
    QFile file_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool atEnd_ = false;
};

QString decode(const char* bytes, qsizetype length)
{
    return files::FromWindows1252(QByteArray::fromRawData(bytes, length));
}

// The next line, ended by CR or CR LF (a lone LF belongs to the line); none at the file's end.
std::optional<QString> nextLine(Chunks& in)
{
    if (!in.ensure(1))
        return std::nullopt;
    qsizetype searched = 0;
    for (;;) {
        const char* start = in.data();
        const qsizetype size = in.available();
        const void* cr = std::memchr(start + searched, '\r', size_t(size - searched));
        if (cr) {
            const qsizetype at = static_cast<const char*>(cr) - start;
            if (at + 1 == size && !in.atEnd() && in.readMore())
                continue;  // is a LF next?
            const char* now = in.data();
            QString line = decode(now, at);
            const bool crlf = at + 1 < in.available() && now[at + 1] == '\n';
            in.skip(at + (crlf ? 2 : 1));
            return line;
        }
        searched = size;
        if (in.atEnd() || !in.readMore()) {
            QString line = decode(in.data(), in.available());
            in.skip(in.available());
            return line;
        }
    }
}

// Counts one record's end, writes its lines and shows the counters the kind shows.
class Tally final {
public:
    Tally(const ImportFormat& format, const QString& fileName, ImportView* view)
        : kind_(*format.kind), fileName_(fileName), view_(view)
    {}
    // False when the record ends the file.
    bool count(const RecordResult& result)
    {
        using End = RecordResult::End;
        if (result.end == End::Stop)
            return false;
        if (result.end == End::Skipped)
            return true;
        if (result.end == End::Imported) {
            ++counts.imported;
            if (view_ && kind_.counters.importedDuring)
                view_->showImported(counts.imported);
            return true;
        }
        ++counts.rejected;
        if (!result.reason.isEmpty())
            WriteLOG(RejectLine(kind_, fileName_, counts.imported + counts.rejected, result.reason));
        if (!result.errLine.isEmpty())
            WriteErr(result.errLine);
        if (view_ && kind_.counters.rejectedDuring)
            view_->showRejected(counts.rejected);
        return true;
    }
    void finish()
    {
        if (kind_.counters.resultLine)
            WriteLOG(ResultLine(kind_, fileName_, counts));
        if (view_ && kind_.counters.rejectedAtEnd)
            view_->showRejected(counts.rejected);
        if (view_)
            view_->showFileRead();
    }
    ImportCounts counts;
    int32_t unreadable = 0;  // records the reader rejected itself, never handed on

private:
    const ImportKind& kind_;
    const QString& fileName_;
    ImportView* view_;
};

// The records of the file handed on and counted, to its end or to the record that stops it.
void readAll(Chunks& in, const ImportFormat& format, const PerRecord& perRecord, Tally& tally);

}  // namespace

ImportFormat FormatOf(int16_t kind, bool xelFormat)
{
    const ImportKind* row = KindOf(kind);
    return {.kind = row, .recordLength = row ? row->lengthFor(xelFormat) : 0};
}

QString ImportRecord::field(const QString& name) const
{
    if (!format_->layout)
        return {};
    return format_->layout->cutField(raw_, name);  // only the fields a writer asks for, a few of many
}

QString ResultLine(const ImportKind& kind, const QString& fileName, const ImportCounts& counts)
{
    return kind.logWord() + fileName + QStringLiteral(" Record importati = ") + QString::number(counts.imported)
        + QStringLiteral(" scartati = ") + QString::number(counts.rejected);
}

std::optional<ImportCounts> CountsOf(const QString& resultLine)
{
    static const QRegularExpression kCounts(QStringLiteral(" Record importati = (\\d+) scartati = (\\d+)$"));
    const QRegularExpressionMatch m = kCounts.match(resultLine);
    if (!m.hasMatch())
        return std::nullopt;
    return ImportCounts{.imported = m.captured(1).toInt(), .rejected = m.captured(2).toInt()};
}

QString RejectLine(const ImportKind& kind, const QString& fileName, int32_t number, const QString& reason)
{
    return kind.logWord() + fileName + QStringLiteral(" Record ") + QStringLiteral("%1").arg(number, 5)
        + QLatin1Char(' ') + reason;
}

ImportCounts SettleAndTell(const std::function<void()>& read, const Settle& settle,
                           const std::function<void(const ImportCounts&)>& tell)
{
    ImportCounts counts;
    try {
        read();
        counts = settle(false);
    } catch (...) {
        tell(settle(true));
        throw;
    }
    tell(counts);
    return counts;
}

ImportCounts ReadRecords(const ImportFormat& format, const QString& fileName, const PerRecord& perRecord,
                         ImportView* view, const Settle& settle)
{
    Chunks in(fileName);
    Tally tally(format, fileName, view);
    const auto tell = [&](const ImportCounts& stored) {
        tally.counts = {.imported = stored.imported, .rejected = stored.rejected + tally.unreadable};
        tally.finish();
    };
    if (!settle) {
        readAll(in, format, perRecord, tally);
        tally.finish();
        return tally.counts;
    }
    SettleAndTell([&] { readAll(in, format, perRecord, tally); }, settle, tell);
    return tally.counts;
}

namespace {

void readAll(Chunks& in, const ImportFormat& format, const PerRecord& perRecord, Tally& tally)
{
    int32_t number = 0;
    if (format.kind->shape == RecordShape::Text) {
        // A line ahead, for the writers that store two lines together.
        std::optional<QString> line = ImportStopped() ? std::nullopt : nextLine(in);
        bool taken = false;
        while (line && (taken || !ImportStopped())) {
            std::optional<QString> next = nextLine(in);
            const ImportRecord record(format, std::move(*line), ++number, next ? &*next : nullptr);
            if (!tally.count(perRecord(record)))
                break;
            taken = record.followingTaken();
            line = std::move(next);
        }
    } else {
        const qsizetype length = format.recordLength;
        while (length > 0 && !ImportStopped() && in.ensure(length) && in.available() >= length) {
            ImportRecord record(format, decode(in.data(), length), ++number);
            // A record that does not end where its kind's records end is not one: rejected alone,
            // and the reading finds its place again after the next CR LF, so a byte too many or
            // too few costs that one record.
            const bool ends = FixedRecordEnds(QByteArrayView(in.data(), length));
            ends ? in.skip(length) : in.skipPastCrLf();
            if (!ends)
                ++tally.unreadable;
            if (!tally.count(ends ? perRecord(record) : RecordResult::rejected(QStringLiteral("formato del record non riconosciuto"))))
                break;
        }
    }
}

}  // namespace

bool ReadRecordsToError(const ImportFormat& format, const QString& fileName, const QString& head,
                        const PerRecord& perRecord, ImportView* view)
{
    bool ranToEnd = true;
    ReadRecords(
        format, fileName,
        [&](const ImportRecord& r) {
            try {
                return perRecord(r);
            } catch (const basic::BasicError& e) {
                WriteLOG(head + QStringLiteral(" Errore record: ") + QString::number(r.number()) + QStringLiteral(" - ")
                         + e.description());
                ranToEnd = false;
                return RecordResult::stop();
            }
        },
        view);
    return ranToEnd;
}

}  // namespace talvero::importer
