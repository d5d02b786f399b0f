// The dispatcher's frame: the missing file of a job, the backup copy, the kinds it refuses or
// does not know, the kinds not in this build and the error that ends an import.
#include "importer/shell/ImportOperation.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterShop.h"
#include "platform/basic/BasicError.h"
#include "state/ImporterState.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUiScope.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

// A reader installed for one test: each record of the file goes to `write`.
class ReaderScope final {
public:
    // The lambda keeps its own copy of `write`, because the installed reader is called long after
    // this constructor has returned. What `write` captures by reference must outlive the scope.
    ReaderScope(int16_t kind, PerRecord write) : kind_(kind)
    {
        SetKindReader(kind, [write](ImportJob& job) {
            job.read(write);
            return true;
        });
    }
    // Leaves the kind with no reader rather than putting back an earlier one, so two scopes for
    // the same kind must not be nested. AKindWithoutItsReaderIsNotInThisBuild needs kind 6 to be
    // empty again.
    ~ReaderScope() { SetKindReader(kind_, {}); }

private:
    int16_t kind_;
};

class ImportVarnoTest : public ::testing::Test {
protected:
    // 42003 passes the version gates that AGateRefusalLogsItsLineAndZerosAndFails makes fail with
    // 29999 and -42002. GoogleTest builds a new fixture for each test, so a version changed by one
    // test is set again for the next.
    ImportVarnoTest() { Importer().DbVersion = 42003; }
    ProgramFolder folder;
    ScriptedUiScope ui;
    // Each record is 663 letters and CR LF, 665 bytes, the first-line length that selects kind 6.
    // The file is always "f", so a second call overwrites the first input.
    QString manbil(int records, const QByteArray& tail = {})
    {
        const QString path = folder.file(QStringLiteral("f"));
        WriteBytes(path, (QByteArray(663, 'M') + "\r\n").repeated(records) + tail);
        return path;
    }
    QStringList log() const { return FileLines(folder.file(QStringLiteral("IMPORT.LOG"))); }
    bool backedUp() const { return QFile::exists(folder.file(QStringLiteral("f.old"))); }
};

TEST_F(ImportVarnoTest, ASilentRunOnAMissingFileLogsOnlyThatAndMakesNoBackup)
{
    Importer().SilentImport = true;
    EXPECT_EQ(ImportVarno(folder.file(QStringLiteral("f")), 6), ImportResult::Failed);
    EXPECT_THAT(log(), ElementsAre(QStringLiteral("Errore: file ") + folder.file(QStringLiteral("f"))
                                   + QStringLiteral(" non trovato")));
    EXPECT_FALSE(backedUp());
}

TEST_F(ImportVarnoTest, TwoImportsLeaveOneBackupOfTheSecondInput)
{
    ReaderScope reader(6, [](const ImportRecord&) { return RecordResult::imported(); });
    Importer().SilentImport = true;
    EXPECT_EQ(ImportVarno(manbil(1), 6), ImportResult::Done);
    // Same path as the first input, so `second` names the file in both expected log lines and only
    // the counts 1 and 2 tell them apart.
    const QString second = manbil(2);
    EXPECT_EQ(ImportVarno(second, 6), ImportResult::Done);
    QFile backup(folder.file(QStringLiteral("f.old")));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // 1330 bytes show that the second backup replaced the first: a backup kept from the first run
    // would have 665, an appended one 1995.
    EXPECT_EQ(backup.size(), 2 * 665);
    EXPECT_THAT(log(), ElementsAre(QStringLiteral("MANBIL ") + second + QStringLiteral(" Record importati = 1 scartati = 0"),
                                   QStringLiteral("MANBIL ") + second + QStringLiteral(" Record importati = 2 scartati = 0")));
}

TEST_F(ImportVarnoTest, ANameInAnotherLetterCaseIsFoundAndBackedUpBesideIt)
{
    ReaderScope reader(6, [](const ImportRecord&) { return RecordResult::imported(); });
    Importer().SilentImport = true;
    manbil(1);
    // The file on disk is "f" and the import asks for "F". The backup checked next is "f.old", so
    // it takes its name from the file found, not from the name asked for.
    EXPECT_EQ(ImportVarno(folder.file(QStringLiteral("F")), 6), ImportResult::Done);
    EXPECT_TRUE(backedUp());
}

// Mend: an unknown kind and a refused one read nothing, so the import fails instead of ending
// "Importazione terminata".
TEST_F(ImportVarnoTest, AFileOfNoKnownKindFailsWithItsLineAfterTheBackup)
{
    const QString file = manbil(1);
    for (int16_t kind : {int16_t(0), int16_t(18)}) {
        EXPECT_EQ(ImportVarno(file, kind), ImportResult::Failed);
        EXPECT_EQ(log().last(), QStringLiteral("Errore: formato dell'archivio ") + file + QStringLiteral(" non riconosciuto"));
    }
    // Both imports failed and the backup is there all the same: the copy is made before the kind
    // is judged.
    EXPECT_TRUE(backedUp());
}

TEST_F(ImportVarnoTest, AGateRefusalLogsItsLineAndZerosAndFails)
{
    int calls = 0;
    // The comma operator counts the call and then returns the result, so `calls` staying 0 proves
    // that no record reached either reader.
    ReaderScope reader(6, [&](const ImportRecord&) { return ++calls, RecordResult::imported(); });
    ReaderScope lots(16, [&](const ImportRecord&) { return ++calls, RecordResult::imported(); });
    Importer().DbVersion = 29999;
    const QString file = manbil(3);
    EXPECT_EQ(ImportVarno(file, 6), ImportResult::Failed);
    Importer().DbVersion = -42002;  // lot columns missing: below every gate
    // With an empty file name the answer is still the version refusal, so for this kind the gate
    // comes before any complaint about a missing file.
    EXPECT_EQ(ImportVarno(QString(), 16), ImportResult::Failed);
    EXPECT_EQ(calls, 0);
    // The refusal of kind 6 is followed by a result line with zeros, although the file holds 3
    // records; the refusal of kind 16 stands alone.
    EXPECT_THAT(log(), ElementsAre(QStringLiteral("MANBIL Errore: Non supportato con database Talvero 2.x.x"),
                                   QStringLiteral("MANBIL ") + file + QStringLiteral(" Record importati = 0 scartati = 0"),
                                   QStringLiteral("VDLOTTI Errore: Non supportato con database Talvero inferiori alla 4.0.0")));
    EXPECT_TRUE(Importer().SilentImport);  // no end box after the lot files' refusal
}

TEST_F(ImportVarnoTest, AKindWithoutItsReaderIsNotInThisBuild)
{
    // No ReaderScope is set up here, so kind 6 is known and passes its gate but has nothing to
    // read it.
    EXPECT_EQ(ImportVarno(manbil(1), 6), ImportResult::NotBuilt);
    EXPECT_THAT(log(), ElementsAre("Errore: formato MANBIL non ancora disponibile"));
}

TEST_F(ImportVarnoTest, AnErrorAWriterLetsThroughEndsTheImportWithItsBoxAndNoResultLine)
{
    int calls = 0;
    ReaderScope reader(6, [&](const ImportRecord&) {
        if (++calls == 2)
            throw basic::BasicError(3022, QStringLiteral("Valori duplicati"));
        return RecordResult::imported();
    });
    Importer().SilentImport = true;  // the box is shown in a silent run too
    // The answer is queued before the import because the box is shown inside ImportVarno, which
    // needs the reply to go on.
    ui->answer(ui::mb::OK);
    EXPECT_EQ(ImportVarno(manbil(3), 6), ImportResult::Failed);
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("ImportVarno() Errore:3022 Valori duplicati"));
    // The throw on record 2 ends the reading, so record 3 is never handed over. Record 1 had been
    // reported as imported, yet the log stays empty.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(ImportVarnoTest, TheImportOperationEndsWithItsBoxAndDeletesTheMarker)
{
    bool markerDuringImport = false;
    ReaderScope reader(6, [&](const ImportRecord&) {
        // Looked up from inside the reader, since the marker is already gone when
        // RunImportOperation returns.
        markerDuringImport = QFile::exists(folder.file(QStringLiteral("$$EXEC")));
        return RecordResult::imported();
    });
    Importer().FileLabel = manbil(1);
    ui->answer(ui::mb::OK);
    EXPECT_EQ(RunImportOperation(), ImportResult::Done);
    EXPECT_EQ(ui->boxes().at(0).text, QStringLiteral("Importazione terminata"));
    EXPECT_EQ(ui->boxes().at(0).title, QStringLiteral("Messaggio di servizio"));
    EXPECT_TRUE(markerDuringImport);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("$$EXEC"))));
    // The test passes only a file name; the kind comes from the first line's 665 bytes.
    EXPECT_EQ(Importer().Selection, 6);

    // Mend: the next file, of no known kind, is not read as MANBIL again.
    WriteBytes(Importer().FileLabel, "corto\r\n");
    ui->answer(ui::mb::OK);
    EXPECT_EQ(RunImportOperation(), ImportResult::Failed);
    // "corto" with CR LF is a first line of 7 bytes, which matches no kind, so the 6 left by the
    // first run has to be replaced by 0.
    EXPECT_EQ(Importer().Selection, 0);
    EXPECT_EQ(ui->boxes().at(1).text, QStringLiteral("Errore durante l'importazione dell'archivio"));
    EXPECT_EQ(ui->boxes().at(1).icon, ui::mb::Critical);
}

// A fixed-length kind forced by its switch reads only records that end in CR LF: a file whose
// first record does not is refused unread, a later record that does not is rejected alone and the
// reading goes on after the next CR LF, so a byte too many or too few costs one record.
TEST_F(ImportVarnoTest, AForcedFixedLengthFileIsReadOnlyWhereItsRecordsEndInCrLf)
{
    Importer().SilentImport = true;
    const QString file = folder.file(QStringLiteral("f"));
    for (const int16_t kind : {2, 3, 5, 6, 7, 9, 11, 12, 17}) {
        const ImportKind& row = *KindOf(kind);
        const qsizetype length = row.lengthFor(false);
        const QByteArray good = QByteArray(length - 2, 'A') + "\r\n";
        QList<int32_t> read;
        // Keeps the numbers of the records handed over, so a case checks which records were read
        // and not just how many.
        ReaderScope reader(kind, [&](const ImportRecord& r) {
            read << r.number();
            return RecordResult::imported();
        });
        struct Case {
            const char* name;
            QByteArray bytes;
            ImportResult result;
            QList<int32_t> read;
            QString line;
        };
        // Take kind 17, 11 bytes. With a byte too many, record 2 is the blank, nine letters and
        // CR; reading resumes after the LF that follows, so 3 and 4 are read. With a byte too few,
        // record 2 ends in the next record's first letter; the search for CR LF starts inside the
        // rejected bytes, or record 3 would be lost.
        const Case cases[] = {
            {"OnlyOnes", QByteArray(5 * 1024 * 1024, '1'), ImportResult::Failed, {},
             row.logWord() + file + QStringLiteral(" Errore: formato del file non riconosciuto")},
            {"LineFeedOnly", QByteArray(length - 1, 'A') + "\n" + good, ImportResult::Failed, {},
             row.logWord() + file + QStringLiteral(" Errore: formato del file non riconosciuto")},
            {"ALaterRecordWithoutItsEnd", good + QByteArray(length, 'B') + good + good, ImportResult::Done, {1, 3},
             row.logWord() + file + QStringLiteral(" Record     2 formato del record non riconosciuto")},
            {"AByteTooMany", good + " " + good + good + good, ImportResult::Done, {1, 3, 4},
             row.logWord() + file + QStringLiteral(" Record     2 formato del record non riconosciuto")},
            {"AByteTooFew", good + good.mid(1) + good + good, ImportResult::Done, {1, 3, 4},
             row.logWord() + file + QStringLiteral(" Record     2 formato del record non riconosciuto")},
            {"NoLineEndAfterTheBadOne", good + QByteArray(3 * length, 'B'), ImportResult::Done, {1},
             row.logWord() + file + QStringLiteral(" Record     2 formato del record non riconosciuto")},
            {"ShorterThanARecord", QByteArray(length - 1, '1'), ImportResult::Done, {}, QString()},
        };
        // In ALaterRecordWithoutItsEnd the B block holds no CR LF, so the skip runs to the end of
        // the third block. The fourth block is then read as record 3, hence {1, 3}.
        for (const Case& c : cases) {
            // The log is appended to and each case uses the same file name, so a line left by an
            // earlier case would satisfy the check below.
            QFile::remove(folder.file(QStringLiteral("IMPORT.LOG")));
            read.clear();
            WriteBytes(file, c.bytes);
            EXPECT_EQ(ImportVarno(file, kind), c.result) << kind << c.name;
            EXPECT_EQ(read, c.read) << kind << c.name;
            // An empty `line` means that the case expects no particular log line, and none is
            // looked for.
            if (!c.line.isEmpty()) {
                EXPECT_TRUE(log().contains(c.line)) << kind << c.name << log().join('\n').toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace talvero::test
