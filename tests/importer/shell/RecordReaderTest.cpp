// The record reader: text lines and whole fixed records, the counters, the reject and result
// lines of IMPORT.LOG and IMPORT.ERR.
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/RecordReader.h"
#include "platform/basic/BasicError.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

// Shows what the window would show, in order.
struct RecordingView final : ImportView {
    QStringList shown;
    void showImported(int32_t n) override { shown << QStringLiteral("I%1").arg(n); }
    void showRejected(int32_t n) override { shown << QStringLiteral("R%1").arg(n); }
};

// Each test gets a new fixture and folder, so its logs start empty and can be compared whole.
// Within one test the log keeps growing across reads.
class RecordReaderTest : public ::testing::Test {
protected:
    ProgramFolder folder;
    QString write(const QByteArray& bytes)
    {
        // Every call uses the same name, so a test has one input at a time; the returned path is
        // the one expected in the log lines.
        const QString path = folder.file(QStringLiteral("in"));
        WriteBytes(path, bytes);
        return path;
    }
    QStringList log() const { return FileLines(folder.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList err() const { return FileLines(folder.file(QStringLiteral("IMPORT.ERR"))); }
};

TEST_F(RecordReaderTest, TextLinesEndAtCrOrCrLfAndALoneLfStaysInTheLine)
{
    QStringList lines;
    // The lone CR after "due" ends a line, while the lone LF keeps "tre" and "quattro" together.
    // The empty line counts as a record, and so does "cinque", which has no line end: five in all.
    const QString path = write("uno\r\ndue\rtre\nquattro\r\n\r\ncinque");
    const ImportCounts counts = ReadRecords(FormatOf(1), path, [&](const ImportRecord& r) {
        lines << r.raw();
        return RecordResult::imported();
    });
    EXPECT_THAT(lines, ElementsAre("uno", "due", "tre\nquattro", "", "cinque"));
    EXPECT_EQ(counts.imported, 5);
    EXPECT_THAT(log(), ElementsAre(QStringLiteral("4PLU-SEQ ") + path + QStringLiteral(" Record importati = 5 scartati = 0")));
}

// The file is read in pieces of 1 MiB: a CR LF split between two pieces ends one line, and a
// line longer than a piece is one line.
TEST_F(RecordReaderTest, LinesAcrossTheReadersPiecesStayWhole)
{
    constexpr int kPiece = 1 << 20;
    const QByteArray first(kPiece - 1, 'A');  // its CR is the piece's last byte
    // Longer than two pieces, so the line has to be gathered over several reads.
    const QByteArray second(2 * kPiece + 7, 'B');
    const QString path = write(first + "\r\n" + second + "\r\nC");
    QList<qsizetype> sizes;
    ReadRecords(FormatOf(1), path, [&](const ImportRecord& r) {
        sizes << r.raw().size();
        return RecordResult::imported();
    });
    // A reader that forgot the CR at the piece's end would leave the LF at the head of the B line,
    // making it one character longer, or give an extra line of size 0.
    EXPECT_EQ(sizes, (QList<qsizetype>{first.size(), second.size(), 1}));
}

TEST_F(RecordReaderTest, AFixedFileIsReadInWholeRecordsAndItsShortTailNever)
{
    // 40,000 MANBIL records and a tail of 664 bytes; each record's key in its first bytes.
    QByteArray bytes;
    // 663 padded characters and CR LF make the 665 bytes of one record.
    for (int i = 0; i < 40000; ++i)
        bytes += QByteArray::number(i).leftJustified(663, ' ') + "\r\n";
    // One byte short of a record: it must reach neither the callback nor the counts.
    bytes += QByteArray(664, 'T');
    const QString path = write(bytes);
    int32_t calls = 0;
    bool inOrder = true;
    // The raw text of a fixed record keeps its CR LF, hence 665. The blank after the key stops
    // record 1 from matching 10, and number() starts at 1 while calls starts at 0.
    const ImportCounts counts = ReadRecords(FormatOf(6), path, [&](const ImportRecord& r) {
        inOrder = inOrder && r.raw().size() == 665 && r.raw().startsWith(QString::number(calls) + QLatin1Char(' '))
            && r.number() == calls + 1;
        ++calls;
        return RecordResult::imported();
    });
    EXPECT_EQ(calls, 40000);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(counts.imported, 40000);
    EXPECT_THAT(log(), ElementsAre(QStringLiteral("MANBIL ") + path + QStringLiteral(" Record importati = 40000 scartati = 0")));
}

TEST_F(RecordReaderTest, RejectsAreLoggedWithTheirNumberAndRawLinesGoToImportErr)
{
    // Records 1 and 5 are imported, 2 and 3 rejected, and 4 is skipped, which enters neither
    // count: 2 and 2 out of five lines.
    const QString path = write("ok\r\nbad\r\nquiet\r\nskip\r\nok\r\n");
    RecordingView view;
    const ImportCounts counts = ReadRecords(FormatOf(13), path, [](const ImportRecord& r) {
        if (r.raw() == QLatin1String("bad"))
            return RecordResult::rejected(QStringLiteral("Codice errato"), r.raw());
        // A rejection without a text still counts as rejected, but adds no line to either log.
        if (r.raw() == QLatin1String("quiet"))
            return RecordResult::rejected();
        if (r.raw() == QLatin1String("skip"))
            return RecordResult::skipped();
        return RecordResult::imported();
    }, &view);
    EXPECT_EQ(counts.imported, 2);
    EXPECT_EQ(counts.rejected, 2);
    EXPECT_THAT(log(), ElementsAre(QStringLiteral("VARBIZPDV ") + path + QStringLiteral(" Record     2 Codice errato"),
                                   QStringLiteral("VARBIZPDV ") + path + QStringLiteral(" Record importati = 2 scartati = 2")));
    EXPECT_THAT(err(), ElementsAre("bad"));
    EXPECT_TRUE(view.shown.isEmpty());  // VARBIZPDV shows no counter
}

TEST_F(RecordReaderTest, EachKindShowsTheCountersOfItsRow)
{
    // Runs three records of the given length, CR LF included, with the second rejected, and
    // returns the counter calls in order. A kind that shows rejections as they happen therefore
    // gives R1 between I1 and I2.
    const auto shownFor = [&](int16_t kind, int length) {
        const QString path = write((QByteArray(length - 2, 'x') + "\r\n").repeated(3));
        RecordingView view;
        int n = 0;
        ReadRecords(FormatOf(kind), path, [&](const ImportRecord&) {
            return ++n == 2 ? RecordResult::rejected() : RecordResult::imported();
        }, &view);
        return view.shown;
    };
    EXPECT_THAT(shownFor(6, 665), ElementsAre("I1", "I2", "R1"));  // rejected only at the end
    EXPECT_THAT(shownFor(17, 11), ElementsAre("I1", "R1", "I2", "R1"));  // rejected during and at the end
    EXPECT_THAT(shownFor(7, 779), ElementsAre("I1", "I2"));  // LISTA5: none at the end
    EXPECT_TRUE(log().filter(QStringLiteral("PLUCORL")).isEmpty());
    EXPECT_THAT(shownFor(5, 68), ElementsAre("I1", "I2"));
    EXPECT_TRUE(log().filter(QStringLiteral("PLUCORL")).isEmpty());  // 68-byte records: no result line
}

TEST_F(RecordReaderTest, FieldsAreCutByTheLayoutAndBytesReadAsWindows1252)
{
    // The format is a copy with a layout of its own, so the fields are cut by the offsets given
    // here.
    ImportFormat format = FormatOf(17);
    // Offsets start at 0: TASTO takes bytes 0 to 2, PLU bytes 3 to 8, and CR LF completes the 11.
    format.layout = records::RecordLayout::fromOffsets(
        QStringLiteral("TastiPlu"), 11, {{QStringLiteral("TASTO"), 0, 3}, {QStringLiteral("PLU"), 3, 6}});
    // The literal is split because a hex escape takes in every hex digit that follows, so the
    // zeros would join E8. In Windows-1252 that byte is è.
    const QString path = write("01\xE8" "000123\r\n");
    QStringList seen;
    ReadRecords(format, path, [&](const ImportRecord& r) {
        // A name the layout lacks gives an empty text and raises nothing.
        seen << r.field(QStringLiteral("TASTO")) << r.field(QStringLiteral("PLU")) << r.field(QStringLiteral("NONE"));
        return RecordResult::imported();
    });
    EXPECT_THAT(seen, ElementsAre(QStringLiteral("01è"), QStringLiteral("000123"), QString()));
}

TEST(RecordReaderLines, RecordNumbersAboveFiveDigitsAreWrittenWhole)
{
    const ImportKind& manbil = *KindOf(kinds::ManBil);
    // The number is right-aligned to five places after one blank, so 7 has four blanks of padding;
    // 123456 is wider and must not be cut.
    EXPECT_EQ(RejectLine(manbil, QStringLiteral("f"), 7, QStringLiteral("x")), QStringLiteral("MANBIL f Record     7 x"));
    EXPECT_EQ(RejectLine(manbil, QStringLiteral("f"), 123456, QStringLiteral("x")),
              QStringLiteral("MANBIL f Record 123456 x"));
}

TEST_F(RecordReaderTest, AMissingFileRaisesAndWritesNoResult)
{
    // The error leaves ReadRecords before any result line is written, so not even a line with zero
    // counts appears in the log.
    EXPECT_THROW(ReadRecords(FormatOf(6), folder.file(QStringLiteral("none")),
                             [](const ImportRecord&) { return RecordResult::imported(); }),
                 basic::BasicError);
    EXPECT_TRUE(log().isEmpty());
}

}  // namespace
}  // namespace talvero::test
