// The kind table read by the first-line choice, the switch words and the record count.
#include "importer/shell/ImportKinds.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterShop.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;

// A file whose first line, CR LF included, is `length` bytes long, of `records` such lines.
QString lineFile(const ProgramFolder& folder, int length, int records = 1)
{
    const QString path = folder.file(QStringLiteral("f%1").arg(length));
    QByteArray line(length - 2, 'A');
    line += "\r\n";
    WriteBytes(path, line.repeated(records));
    return path;
}

TEST(ImportKinds, TheFirstLineChoosesItsKindAndNoneForAnyOtherLength)
{
    ProgramFolder folder;
    const std::pair<int, int16_t> rows[] = {{11, 17}, {68, 5},   {101, 11}, {130, 1},  {204, 2},
                                            {245, 3}, {524, 12}, {665, 6},  {104, 0}, {779, 0}};
    for (const auto& [length, kind] : rows)
        EXPECT_EQ(KindFromFirstLine(lineFile(folder, length), false), kind) << length;
    EXPECT_EQ(KindFromFirstLine(folder.file(QStringLiteral("missing")), false), 0);
}

TEST(ImportKinds, A128ByteFirstLineIsKind4OnlyWithNoControl)
{
    ProgramFolder folder;
    const QString file = lineFile(folder, 128);
    EXPECT_EQ(KindFromFirstLine(file, true), 4);
    EXPECT_EQ(KindFromFirstLine(file, false), 0);
}

TEST(ImportKinds, TheSwitchWordComesFirstInAnyCaseAndOnlyWhole)
{
    ProgramFolder folder;
    const QString manbil = lineFile(folder, 665);
    EXPECT_EQ(ChooseKind(QStringLiteral("/bz00varp"), manbil, false), 11);
    EXPECT_EQ(ChooseKind(QStringLiteral("/VDLOTTI"), QString(), false), 16);
    EXPECT_EQ(ChooseKind(QStringLiteral("/MANBILX"), manbil, false), 6);  // not a switch: the first line
    EXPECT_EQ(ChooseKind(QStringLiteral("/LISTA5.ACQ"), QString(), false), 7);
}

TEST(ImportKinds, RecordLenghtCountsUpToTheFirstLineFeed)
{
    ProgramFolder folder;
    const auto bytes = [&](const QByteArray& content) {
        const QString path = folder.file(QStringLiteral("r"));
        WriteBytes(path, content);
        return RecordLenght(path);
    };
    EXPECT_EQ(bytes(QByteArray(128, 'x') + "\r\nmore"), 130);
    EXPECT_EQ(bytes("\n"), 1);
    EXPECT_EQ(bytes(""), 0);
    EXPECT_EQ(bytes("no line feed"), 0);
    EXPECT_EQ(bytes(QByteArray(40000, 'x') + "\n"), 0);  // past 32767
    EXPECT_EQ(RecordLenght(folder.file(QStringLiteral("missing"))), 0);
    EXPECT_EQ(RecordLenght(folder.path()), 0);  // a folder
}

TEST(ImportKinds, CalcRecRoundsTheQuotientAndCountsPast32767)
{
    ProgramFolder folder;
    // Ten 4PLU-SEQ lines, the last one without its CR LF: 1298 bytes, 9.98 records.
    const QString ten = folder.file(QStringLiteral("4PLU-SEQ"));
    WriteBytes(ten, (QByteArray(128, 'P') + "\r\n").repeated(10).chopped(2));
    EXPECT_EQ(CalcRec(ten, 1), 10);
    EXPECT_EQ(CalcRec(lineFile(folder, 130, 32769), 1), 32769);
    EXPECT_EQ(CalcRec(ten, 13), 0);  // text lines are not counted
    EXPECT_EQ(CalcRec(ten, 0), 0);
    EXPECT_EQ(CalcRec(folder.file(QStringLiteral("missing")), 1), 0);
    // 10.5 records go to the even neighbour, 11.5 too.
    const QString half = folder.file(QStringLiteral("half"));
    WriteBytes(half, QByteArray(1365, 'T'));  // 10.5 records of 130
    EXPECT_EQ(CalcRec(half, 1), 10);
    WriteBytes(half, QByteArray(1495, 'T'));  // 11.5
    EXPECT_EQ(CalcRec(half, 1), 12);
}

TEST(ImportKinds, TheXelVariantCountsIn104ByteRecords)
{
    ProgramFolder folder;
    const QString file = lineFile(folder, 104, 3);
    EXPECT_EQ(CalcRec(file, 11, true), 3);
    EXPECT_EQ(CalcRec(file, 11, false), 3);  // 312 / 101 = 3.09
    EXPECT_EQ(KindFromFirstLine(file, false), 0);
}

}  // namespace
}  // namespace talvero::test
