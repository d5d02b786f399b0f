/*
 * Stores, finds and deletes the fixed keys of a scale directly through the database functions,
 * without a window. A test fills a record with `key`, passes it to Inserisci_Codice or
 * Cancella_Dati and compares complete table rows. The second argument of Inserisci_Codice is false
 * to insert a key and true to update one, and the kind text decides which code and columns are
 * written.
 */
#include "masters/scales/FixedKeys.h"
#include "masters/scales/ScaleFixture.h"

using namespace talvero;
using namespace talvero::scales;

namespace {

using Rows = QList<QStringList>;

class FixedKeys : public test::ScaleTest {
protected:
    // Empties the tables first so that the tests can compare whole tables and count rows exactly.
    FixedKeys()
    {
        exec("DELETE FROM FISSI2");
        exec("DELETE FROM FISSI1");
        exec("DELETE FROM FISSI");
        exec("DELETE FROM REPARTI");
        exec("INSERT INTO REPARTI (CODREP, DESREP) VALUES (3, 'MACELLERIA'), (5, 'SALUMI')");
        // The bar in the description is deliberate: KeyPluDescription returns the part before it,
        // "PROSCIUTTO".
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (3, 12, 'PROSCIUTTO|CRUDO', 0)");
    }
    // A key of department 3 on scale 1 with the layer fields at "0", as the window holds them.
    static FixedKeyFields key(const char* code, const char* kind)
    {
        return {"1", "3", "T98 - Vendita Assistita/Preconfezionamento TOVA Banco", QString::fromLatin1(code),
                QString::fromLatin1(kind), "0", "0", "0", "0", "0"};
    }
    Rows keys() { return rows("SELECT * FROM FISSI2 ORDER BY COD"); }
};

TEST_F(FixedKeys, EachKindStoresItsCodeAndColumns)
{
    FixedKeyFields plu = key("1", "Tasto Fisso");
    plu.normalDepartment = QStringLiteral("3");
    plu.normalPlu = QStringLiteral("12");
    FixedKeyFields department = key("4", "Tasto Reparto");
    department.keyDepartment = QStringLiteral("5");
    FixedKeyFields oper = key("2", "Tasto Operatore");
    oper.normalPlu = QStringLiteral("99");  // a field the kind does not use is not stored
    for (const FixedKeyFields& f : {plu, oper, key("3", "Tasto Tara"), department})
        ASSERT_TRUE(Inserisci_Codice(f, false)) << qPrintable(f.kind);
    EXPECT_EQ(keys(), (Rows{{"3", "1", "1", "600H", "3", "12", "0", "0", "0"},
                            {"3", "1", "2", "800H", "0", "0", "0", "0", "0"},
                            {"3", "1", "3", "A00H", "0", "0", "0", "0", "0"},
                            {"3", "1", "4", "C00H", "0", "0", "0", "0", "5"}}));
    // The keyboard row is written once, with the text chosen first.
    EXPECT_EQ(rows("SELECT * FROM FISSI1"),
              (Rows{{"3", "1", "T98 - Vendita Assistita/Preconfezionamento TOVA Banco"}}));
    // FissiFunzione lists the stored keys with their kind, so the window finds them again.
    EXPECT_EQ(StoredKeyKind("1", "3", "4"), QStringLiteral("Tasto Reparto"));
    // Key 9 was never stored, so it has no kind.
    EXPECT_FALSE(StoredKeyKind("1", "3", "9"));
    EXPECT_EQ(KeyPluDescription("3", "12"), QStringLiteral("PROSCIUTTO"));
}

TEST_F(FixedKeys, AnExistingKeyIsUpdatedAndAnUnknownKindKeepsItsAssignment)
{
    FixedKeyFields f = key("7", "Tasto Tara");
    ASSERT_TRUE(Inserisci_Codice(f, false));
    f.kind = QStringLiteral("Tasto Reparto");
    f.keyDepartment = QStringLiteral("5");
    ASSERT_TRUE(Inserisci_Codice(f, true));
    // On an update an unknown kind succeeds and changes nothing, so the row keeps C00H and
    // department 5.
    f.kind = QStringLiteral("Tasto Strano");
    ASSERT_TRUE(Inserisci_Codice(f, true));
    EXPECT_EQ(keys(), (Rows{{"3", "1", "7", "C00H", "0", "0", "0", "0", "5"}}));
    // Inserting is different: there is no earlier assignment to keep, so the unknown kind raises
    // an error box, returns false and adds no row.
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(Inserisci_Codice(key("8", "Tasto Strano"), false));
    EXPECT_TRUE(box(0).startsWith(QStringLiteral("Inserisci_Codice_Error Nr.:  95 ")));
    EXPECT_EQ(keys().size(), 1);
}

TEST_F(FixedKeys, DeletingAKeyLeavesOtherDepartmentsAndTheKeyboard)
{
    ASSERT_TRUE(Inserisci_Codice(key("7", "Tasto Tara"), false));
    // Three rows share key 7. The first matches the deleted key in scale and department, and the
    // others differ in one of the two, so a delete that ignored either would be noticed.
    exec("INSERT INTO FISSI VALUES ('7', 1, 3), ('7', 1, 5), ('7', 2, 3)");
    Cancella_Dati(key("7", "Tasto Tara"));
    EXPECT_TRUE(keys().isEmpty());
    EXPECT_EQ(rows("SELECT * FROM FISSI ORDER BY CODBIL, CODREP"), (Rows{{"7", "1", "5"}, {"7", "2", "3"}}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM FISSI1"), (Rows{{"1"}}));
}

}  // namespace
