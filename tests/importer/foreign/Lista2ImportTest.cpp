// The Lista record and its [LISTA5] settings, and the LISTA2 ingredient import through the
// dispatcher: the kept lines of RigheToIng<nn>, the article code, the department conversion, the
// records that change nothing or are rejected.
#include "common/IniAccess.h"
#include "importer/foreign/ForeignSettingsReader.h"
#include "importer/foreign/Lista2Import.h"
#include "importer/foreign/ListaFiles.h"
#include "importer/foreign/ListaRecord.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterShop.h"
#include "platform/basic/BasicError.h"
#include "state/ImporterState.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"

#include <QDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using importer::Importer;
using ::testing::ElementsAre;

// Fixture for both LISTA2 kinds on a 4.x shop. The constructor prepares the shop, the importer
// state and the readers; the destructor takes back what outlives a test in the process: the
// readers, the state and the current folder.
class ListaTest : public ShopDatabaseTest {
protected:
    ListaTest()
    {
        ShopAtGeneration(shop, kStepsAll, 42003);
        // The reset comes before the version and the silent mode are set, so that it cannot undo
        // them.
        importer::ResetImporterState();
        Importer().DbVersion = 42003;
        Importer().SilentImport = true;
        importer::InstallLista2Reader();
        // The import below names its file just "f", so the shop's folder has to be the current
        // one.
        QDir::setCurrent(shop.path());
        // The expected row lists are complete, so no ingredient row of the shop may remain.
        db().execute(QStringLiteral("DELETE FROM INGREDIENTI"));
    }
    ~ListaTest() override
    {
        importer::SetKindReader(importer::kinds::Lista2Acq, {});
        importer::SetKindReader(importer::kinds::Lista2Dat, {});
        importer::ResetImporterState();
        // This body runs before the base class is destroyed, so the process has left the shop's
        // folder by the time the shop goes.
        QDir::setCurrent(previous);
    }
    // Sets a single key and keeps the others, so a test can change settings step by step between
    // two loads.
    void ini(const char* section, const char* key, const char* value)
    {
        common::WriteIni(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(value),
                         shop.file(QStringLiteral("Impvarno.ini")));
    }
    // Kind 9 imports from the first record on; kind 10 passes over the first record as a header.
    importer::ImportResult import(const QByteArray& bytes, int16_t kind = 9)
    {
        WriteBytes(shop.file(QStringLiteral("f")), bytes);
        return importer::ImportVarno(QStringLiteral("f"), kind);
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList rows()
    {
        return JoinedRows(db().handle(), "SELECT CODREP, CODPLU, LISTA, FLAG FROM INGREDIENTI ORDER BY CODREP, CODPLU");
    }

    // A member initializer runs before the constructor's body, so this holds the folder from
    // before the change to the shop's.
    QString previous = QDir::currentPath();
    ScriptedUiScope ui;
};

TEST_F(ListaTest, TheLista5SettingsMapFieldsToColumns)
{
    importer::InizializzoValoriLista_INI();  // no file: field n to column n, department 0
    EXPECT_EQ(Importer().BancoTracc, 0);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(Importer().CampoToCol[size_t(n - 1)], n);
    ini("LISTA5", "BancoTracc", "3");
    ini("LISTA5", "Campo05ToCol", "0");
    ini("LISTA5", "Campo06ToCol", "-1");
    ini("LISTA5", "Campo07ToCol", "abc");
    ini("LISTA5", "Campo08ToCol", "2.6");
    importer::InizializzoValoriLista_INI();
    EXPECT_EQ(Importer().BancoTracc, 3);
    // CampoToCol counts from 0: Campo05 is at index 4. A 0 or -1 is taken as written, "abc"
    // becomes 0 instead of the default 7, and 2.6 is rounded to 3.
    EXPECT_EQ(Importer().CampoToCol[4], 0);
    EXPECT_EQ(Importer().CampoToCol[5], -1);
    EXPECT_EQ(Importer().CampoToCol[6], 0);
    EXPECT_EQ(Importer().CampoToCol[7], 3);
    ini("LISTA5", "Campo08ToCol", "40000");
    EXPECT_THROW(importer::InizializzoValoriLista_INI(), basic::BasicError);
}

TEST_F(ListaTest, TheTextAreaGivesTwentyFields)
{
    // There are 26 pieces for 20 fields: the pieces after the twentieth are dropped and do not run
    // into the last field.
    QStringList pieces;
    for (int n = 1; n <= 26; ++n)
        pieces << QString::number(n);
    const auto fields = importer::ListaFields(pieces.join(QChar(0x1D)));
    EXPECT_EQ(fields[0], "1");
    EXPECT_EQ(fields[19], "20");
    // Text without a separator goes whole into the first field, blanks included, and the other
    // fields are empty.
    const auto one = importer::ListaFields(QStringLiteral(" only "));
    EXPECT_EQ(one[0], " only ");
    EXPECT_EQ(one[1], "");
    // The cut keeps the blanks of "  7"; turning the code into a number is left to the import.
    const auto cut = importer::Lista().cut(QString::fromLatin1(ListaRecord("03", "  7", {"A", "B"}, "000123")));
    EXPECT_EQ(cut.value("REPARTO") + "|" + cut.value("CODICE") + "|" + cut.value("CODLUNGO"), "03|  7|000123");
    EXPECT_EQ(importer::Lista().problems(), "");
}

TEST_F(ListaTest, AnArticleKeepsItsDepartmentsTopLinesAndTakesTheRecords)
{
    ini("MANBIL", "RigheToIng03", "2");
    ini("MANBIL", "ConvBanco05", "0");  // department 20
    // RigheToIng03=2 keeps L1 and L2 and replaces L3 to L5 with the record's fields. "  Sale  "
    // loses only its trailing blanks, the empty field before "Pepe" stays as a line, and the two
    // empty fields at the end are dropped.
    db().execute(
        "INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (3, 10, 'L1\r\nL2\r\nL3\r\nL4\r\nL5', 0)");
    // FLAG 2 marks a deleted row; the record for 4/10 has to bring it back with FLAG 1.
    db().execute("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (4, 10, 'OLD\r\nOLD2', 2)");
    const auto result = import(ListaRecord("03", "010", {"  Sale  ", "", "Pepe", "", ""})  // kept 2, then the record's
                               + ListaRecord("03", "011", {"Nuovo"})  // new: two empty lines first
                               + ListaRecord("04", "010", {"Solo"})  // k 0: the record's alone, FLAG 1 again
                               + ListaRecord("05", "   ", {"Lungo"}, "000123")  // long code; 00 converts to 20
                               + ListaRecord("00", "002", {"Zero"})  // 00 without a key: 20
                               + ListaRecord("04", "010", {"", "  "})  // all blank: unchanged, imported
                               + ListaRecord("  ", "012", {"X"})  // no department: rejected
                               + ListaRecord("3X", "012", {"X"})  // not a number: rejected
                               + ListaRecord("03", "012", {"X"}).left(400));  // a partial record is not read
    EXPECT_EQ(result, importer::ImportResult::Done);
    EXPECT_THAT(rows(),
                ElementsAre("3|10|L1\r\nL2\r\n  Sale\r\n\r\nPepe|1", "3|11|\r\n\r\nNuovo|1", "4|10|Solo|1",
                            "20|2|Zero|1", "20|123|Lungo|1"));
    // Of the eight whole records, the all-blank one counts as imported although it writes nothing.
    // The one cut to 400 bytes appears in neither number.
    EXPECT_THAT(log(), ElementsAre("LISTA2 f Record importati = 6 scartati = 2"));
    // Sent since: the same record again leaves the row in step.
    db().execute("UPDATE INGREDIENTI SET FLAG = 0");
    import(ListaRecord("04", "010", {"Solo"}) + ListaRecord("03", "011", {"Nuovo"}));
    // For 3/11 the two kept lines are the empty ones stored before, so adding "Nuovo" gives the
    // stored text again. An equal text is not written, and FLAG stays 0.
    EXPECT_THAT(rows(),
                ElementsAre("3|10|L1\r\nL2\r\n  Sale\r\n\r\nPepe|0", "3|11|\r\n\r\nNuovo|0", "4|10|Solo|0",
                            "20|2|Zero|0", "20|123|Lungo|0"));
}

TEST_F(ListaTest, DepartmentsOutsideTheRangeAndTheDatHeader)
{
    // Departments end at 20, so 21 is a number but not a valid department, while "A" is no number
    // at all. Either one rejects only its own record, and the import goes on.
    ini("MANBIL", "ConvBanco07", "21");
    ini("MANBIL", "ConvBanco08", "A");
    const QByteArray header = ListaRecord("01", "001", {"HEADER"});
    const auto result = import(header + ListaRecord("07", "001", {"X"}) + ListaRecord("08", "001", {"X"})
                                   + ListaRecord("01", "  0", {"X"}, "040000") + ListaRecord("01", "002", {"Ok"}),
                               10);
    EXPECT_EQ(result, importer::ImportResult::Done);
    EXPECT_THAT(rows(), ElementsAre("1|2|Ok|1"));
    // Five records go in and four are counted, since the header is left out. The three rejects are
    // department 21, department "A" and article code 0; the last record still arrives.
    EXPECT_THAT(log(), ElementsAre("LISTA2 f Record importati = 1 scartati = 3"));
}

TEST_F(ListaTest, TheDepartmentKeysAreReadOncePerFile)
{
    ini("MANBIL", "RigheToIng", "1");
    ini("MANBIL", "RigheToIng04", "-1");  // -1 is never kept: read at every use
    importer::InizializzoValori_INI();
    // This first use matters: it puts the default 7 into the cache, which then hides the key
    // ConvBanco07=9 written below until the settings are loaded again.
    EXPECT_EQ(importer::ConvBancoOf(7), 7);
    EXPECT_EQ(importer::RigheToIngOf(3), 1);  // the general value
    EXPECT_EQ(importer::RigheToIngOf(4), -1);
    ini("MANBIL", "ConvBanco07", "9");
    ini("MANBIL", "RigheToIng03", "5");
    ini("MANBIL", "RigheToIng04", "2");
    EXPECT_EQ(importer::ConvBancoOf(7), 7);
    // A value taken from the general key is cached for its code too, so the new RigheToIng03=5 is
    // not seen yet.
    EXPECT_EQ(importer::RigheToIngOf(3), 1);
    EXPECT_EQ(importer::RigheToIngOf(4), 2);
    importer::InizializzoValori_INI();  // the next file
    EXPECT_EQ(importer::ConvBancoOf(7), 9);
    EXPECT_EQ(importer::RigheToIngOf(3), 5);
    ini("MANBIL", "RigheToIng", "-1");
    importer::InizializzoValori_INI();
    // A general value of -1 counts as no lines to keep, whereas the -1 of a department's own key
    // was returned as it stood.
    EXPECT_EQ(importer::RigheToIngOf(6), 0);
    EXPECT_THROW(importer::ConvBancoOf(100), basic::BasicError);
    EXPECT_THROW(importer::RigheToIngOf(21), basic::BasicError);
}

}  // namespace
}  // namespace talvero::test
