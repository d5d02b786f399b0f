/*
 * Calls the description lookups against a seeded shop database and checks what each gives back,
 * the state it leaves the mouse pointer in and, where a case asks for it, the SQL statement that
 * ran. The fixture builds the tables, adds the rows and marks the last statement as none; one
 * parameterized test then calls the lookup held in each case. Two further tests use the same rows
 * in changed surroundings: dropped tables, and a user limited to some departments. Rows and cases
 * depend on each other, so changing a row can break cases far below it.
 */
#include "common/lookups/DescriptionLookups.h"

#include "LookupFixture.h"
#include "common/lookups/LookupQuery.h"
#include "support/CaseName.h"

#include <functional>

using namespace talvero;
using namespace talvero::lookups;

namespace {

// A lookup that sets the arrow when it ends (busy and arrow members) or leaves the pointer alone.
constexpr Pointer kBusy = Pointer::Busy, kArrow = Pointer::Arrow, kUntouched = Pointer::Untouched;
// Stored as the last statement before each test, so finding it unchanged afterwards shows that the
// lookup gave up before it ran any SQL. It must stay non-empty, because an empty expected
// statement switches the check off, and must stay above kCases, which copies it during static
// initialization.
const QString kNoStatement = QStringLiteral("(no statement)");

// One lookup call with all that it must leave behind. Numeric results are turned into text inside
// the call, so a single type serves lookups with different return types.
struct Case {
    const char* name;
    // Held as a function and not as a result, because the case table is built before a fixture has
    // opened the database.
    std::function<QString()> call;
    QString expected;
    Pointer pointer;
    // Empty means not checked, which differs from kNoStatement: that value demands that no
    // statement ran.
    QString sql;  // the statement run, when the case pins it
};

// The TEST_F tests below share this fixture and have no parameter, so SetUp must not call
// GetParam().
class DescriptionLookups : public test::LookupDatabase, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        // Comes first because the inserts need the tables, and the FLAG column of TARA, that the
        // base class makes sure of.
        LookupDatabase::SetUp();
        // Doubled apostrophes are SQL escapes: 'L''ORO' is stored as L'ORO. Many rows exist for
        // one edge: the NULL discount code, weight and price, the tare weights 0 and 1 that decide
        // between Grammi and Grammo, FLAG 2 for a deleted tare, and the blanks round PARMA. The
        // prices 0.125 and 0.375 fall on half a cent and are exact in binary, so the rounding
        // cases are not blurred by representation error.
        for (const char* row : {
                 "INSERT INTO REPARTI (CODREP, DESREP, EANSCO) VALUES (2, 'SALUMI', '05')",
                 "INSERT INTO REPARTI (CODREP, DESREP, EANSCO) VALUES (3, 'L''ORO', NULL)",
                 "INSERT INTO ROVING (CDGROUP, DSGROUP) VALUES (4, 'GIRO NORD')",
                 "INSERT INTO MERCHANDIZING (CODREP, DESMER) VALUES (7, 'OFFERTA')",
                 "INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (2, 1, 1, 0)",
                 "INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (2, 2, 500, 1)",
                 "INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (2, 3, 0, 0)",
                 "INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (2, 4, 250, 2)",
                 "INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (2, 5, NULL, 0)",
                 "INSERT INTO GMERCE (CODREP, CODGM, DESGM) VALUES (2, 10, 'CRUDI D''ITALIA')",
                 "INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, SAN, PREZZO1E) VALUES (2, 120, '  PARMA  ', 10, "
                 "'8001', 1.5)",
                 "INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, SAN, PREZZO1E) VALUES (2, 121, 'SAN DANIELE D''OC', "
                 "10, NULL, 0.125)",
                 "INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E) VALUES (2, 122, 'A', 0.375)",
                 "INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E) VALUES (2, 123, 'B', NULL)",
                 "INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E) VALUES (2, 124, 'C', 30000000)",
                 "INSERT INTO BILANCE (CODBIL, DESBIL) VALUES (1, 'BANCO 1')",
                 "INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN) VALUES (2, 'A''', '2PPPPPIIIIIC')",
                 "INSERT INTO OPER (CODOPE, DESOPE) VALUES (5, 'MARIA')",
                 "INSERT INTO KEYBOARD (CODICE, DESKEY) VALUES (0, 'TASTIERA 144 W6')",
                 "INSERT INTO COMPANY (CODCOM, DESCOM) VALUES ('O''', 'BOTTEGA')",
                 "INSERT INTO DATETXT (CODDESC, DESCRIZIONE) VALUES (3, 'CONFEZIONATO IL')",
                 "INSERT INTO CARAT (DATETI, ALTEZZA, NUMCAR) VALUES (5, NULL, 24)",
                 "INSERT INTO CARAT (DATETI, ALTEZZA, NUMCAR) VALUES (6, 3, 32)",
                 "INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (4, 'RIDOTTA', 4.5)",
                 "INSERT INTO TPREZZI (CODPRE, DESPRE) VALUES ('1''', 'A PEZZO')",
                 "INSERT INTO EMISSIONE (TIPTES, DESTES) VALUES ('''2', 'STAMPA')",
                 "INSERT INTO TDESC (CODREP, CODTES, DESCR1) VALUES (2, 8, 'STAGIONATO')",
             })
            run(row);
        // Set after the inserts, so that nothing run during the set-up can be taken for the
        // lookup's own statement.
        db::SqlText() = kNoStatement;
    }
};

TEST_P(DescriptionLookups, GivesTheFieldOfTheRowFoundOrTheNoneResult)
{
    const Case& c = GetParam();
    // Raised before the call: a lookup that never touches the pointer can be told from one that
    // resets it only if the hourglass is already showing.
    ui->setHourglass(true);
    EXPECT_EQ(c.call(), c.expected);
    // Busy and Arrow are checked alike, as both must end with the hourglass gone. A lookup that
    // raised the hourglass itself is therefore not told apart from one that only set the arrow.
    EXPECT_EQ(ui->hourglass(), c.pointer == Pointer::Untouched);
    if (!c.sql.isEmpty()) {
        EXPECT_EQ(db::SqlText(), c.sql);
    }
}

// Brings whole-number results to the text the cases compare. The GetPerIva cases call
// QString::number directly, since qint64 would cut 4.5 to 4.
QString n(qint64 v) { return QString::number(v); }

// Department codes passed as text are trimmed and must be numbers: " 2 " runs with CODREP = 2,
// "2A" runs nothing. A last argument of 1 doubles apostrophes in the result. Prices become cents
// with halves going to the even neighbour: 12.5 gives 12 and 37.5 gives 38. 30000000 would be
// 3,000,000,000 cents, above the signed 32-bit maximum, and gives 0. Key values fold to a base
// value: 700 asks for 512, which has no row, and 4000 asks for 3072. 1030 and 1216 reach rows of
// their own, yet 1100 ends at the row for 0.
const Case kCases[] = {
    {"DesRepFound", [] { return GetDesRep(QStringLiteral(" 2 "), 0); }, "SALUMI", kUntouched,
     "SELECT * FROM REPARTI WHERE CODREP = 2"},
    {"DesRepQuoted", [] { return GetDesRep(QStringLiteral("3"), 1); }, "L''ORO", kUntouched, {}},
    {"DesRepUnquoted", [] { return GetDesRep(QStringLiteral("3"), 0); }, "L'ORO", kUntouched, {}},
    {"DesRepMissing", [] { return GetDesRep(QStringLiteral("99"), 0); }, "", kUntouched, {}},
    {"DesRepLetter", [] { return GetDesRep(QStringLiteral("2A"), 0); }, "", kUntouched, kNoStatement},
    {"DesRepEmpty", [] { return GetDesRep(QString(), 0); }, "", kUntouched, kNoStatement},
    {"EanSco", [] { return n(GetEanSco(2)); }, "5", kBusy, {}},
    {"EanScoNull", [] { return n(GetEanSco(3)); }, "0", kBusy, {}},
    {"DsGroup", [] { return GetDsGroup(4); }, "GIRO NORD", kBusy, "SELECT * FROM ROVING WHERE CDGROUP = 4"},
    {"DsGroupMissing", [] { return GetDsGroup(5); }, "", kBusy, {}},
    {"DesMer", [] { return GetDesMer(QStringLiteral("7")); }, "OFFERTA", kBusy, {}},
    {"DesMerLetter", [] { return GetDesMer(QStringLiteral("x")); }, "", kBusy, kNoStatement},
    {"TaraOne", [] { return GetDesTara(2, 1); }, "1 Grammo", kUntouched,
     "SELECT * FROM TARA WHERE CODREP = 2 AND CODTARA = 1              AND Nz(FLAG, 1) <> 2"},
    {"TaraMany", [] { return GetDesTara(2, 2); }, "500 Grammi", kUntouched, {}},
    {"TaraZero", [] { return GetDesTara(2, 3); }, "0 Grammi", kUntouched, {}},
    {"TaraDeleted", [] { return GetDesTara(2, 4); }, "", kUntouched, {}},
    {"TaraNull", [] { return GetDesTara(2, 5); }, " Grammo", kUntouched, {}},
    {"DesGMQuoted", [] { return GetDesGM(QStringLiteral("2"), QStringLiteral("10"), 1); }, "CRUDI D''ITALIA",
     kUntouched, "SELECT * FROM GMERCE WHERE CODREP = 2 AND CODGM = 10"},
    {"DesGMUnquoted",
     [] { return GetDesGM(QStringLiteral("2"), QStringLiteral("10"), 0); },
     "CRUDI D'ITALIA",
     kUntouched,
     {}},
    {"DesGMLetter", [] { return GetDesGM(QStringLiteral("2"), QStringLiteral("G"), 0); }, "", kUntouched, kNoStatement},
    {"SanPlu", [] { return GetSanPlu(QStringLiteral("2"), QStringLiteral("120")); }, "8001", kUntouched,
     "SELECT * FROM PLU WHERE CODREP = 2 AND CODPLU = 120"},
    {"SanPluNull", [] { return GetSanPlu(QStringLiteral("2"), QStringLiteral("121")); }, "", kUntouched, {}},
    {"CodGMPluText", [] { return GetCodGMPluText(QStringLiteral("2"), QStringLiteral("120")); }, "10", kUntouched, {}},
    {"DesPluTrimmed", [] { return GetDesPlu(2, 120); }, "PARMA", kBusy, {}},
    {"DesPluSqlDoubled", [] { return GetDesPluSql(2, 121); }, "SAN DANIELE D''OC", kBusy, {}},
    {"DesPluMissing", [] { return GetDesPlu(2, 999); }, "", kBusy, {}},
    {"PrezzoCent", [] { return n(GetPrezzoCent(2, 120)); }, "150", kBusy, {}},
    {"PrezzoCentHalfDown", [] { return n(GetPrezzoCent(2, 121)); }, "12", kBusy, {}},
    {"PrezzoCentHalfUp", [] { return n(GetPrezzoCent(2, 122)); }, "38", kBusy, {}},
    {"PrezzoCentNull", [] { return n(GetPrezzoCent(2, 123)); }, "0", kBusy, {}},
    {"PrezzoCentOverflow", [] { return n(GetPrezzoCent(2, 124)); }, "0", kBusy, {}},
    {"DesBil", [] { return GetDesBil(1); }, "BANCO 1", kBusy, {}},
    {"DesEanApostrophe", [] { return GetDesEan(QStringLiteral("2"), QStringLiteral("A'")); }, "2PPPPPIIIIIC",
     kUntouched, "SELECT * FROM CODICIEAN WHERE CODREP = 2 AND CODEAN = 'A'''"},
    {"DesOpe", [] { return GetDesOpe(5); }, "MARIA", kBusy, {}},
    {"DesKeyboard", [] { return GetDesKeyboard(0); }, "TASTIERA 144 W6", kBusy, {}},
    {"DesComApostrophe", [] { return GetDesCom(QStringLiteral("O'")); }, "BOTTEGA", kBusy, {}},
    {"DesDateTxt", [] { return GetDesDateTxt(QStringLiteral("3")); }, "CONFEZIONATO IL", kBusy, {}},
    {"CaratNullHeight", [] { return GetCaratText(QStringLiteral("5")); }, "CODICE 5;ALTEZZA ;CARATTERI 24", kArrow, {}},
    {"CaratCodeAsPassed",
     [] { return GetCaratText(QStringLiteral(" 6")); },
     "CODICE  6;ALTEZZA 3;CARATTERI 32",
     kArrow,
     {}},
    {"CaratMissing", [] { return GetCaratText(QStringLiteral("9")); }, "", kArrow, {}},
    {"PerIva", [] { return QString::number(GetPerIva(QStringLiteral("4"))); }, "4.5", kBusy, {}},
    {"PerIvaMissing", [] { return QString::number(GetPerIva(QStringLiteral("5"))); }, "0", kBusy, {}},
    {"DesKeyType", [] { return GetDesKeyType(QStringLiteral("3")); }, "TASTO TARA", kArrow, {}},
    {"FValueKeyType", [] { return n(GetFValueKeyType(QStringLiteral("4"))); }, "3072", kBusy, {}},
    {"FValueKeyTypeLetter", [] { return n(GetFValueKeyType(QStringLiteral("Q"))); }, "0", kBusy, kNoStatement},
    {"DesPreApostrophe", [] { return GetDesPre(QStringLiteral("1'")); }, "A PEZZO", kArrow, {}},
    {"DesTesApostrophe", [] { return GetDesTes(QStringLiteral("'2")); }, "STAMPA", kArrow, {}},
    {"DesTDesc", [] { return GetDesTDesc(2, QStringLiteral("8")); }, "STAGIONATO", kBusy,
     "SELECT * FROM TDESC WHERE CODREP = 2 AND CODTES = 8"},
    // Key function values fold into their family before the lookup.
    {"KeyFunction100", [] { return GetDesKeyFunction(100); }, "NESSUN VALORE", kBusy,
     "SELECT * FROM KEYTYPE WHERE FVALUE = 0"},
    {"KeyFunction700", [] { return GetDesKeyFunction(700); }, "", kBusy, "SELECT * FROM KEYTYPE WHERE FVALUE = 512"},
    {"KeyFunction1030", [] { return GetDesKeyFunction(1030); }, "TASTO MAGG./SCONTO 7.", kBusy, {}},
    {"KeyFunction1100", [] { return GetDesKeyFunction(1100); }, "NESSUN VALORE", kBusy, {}},
    {"KeyFunction1216", [] { return GetDesKeyFunction(1216); }, "TASTO CHECKOUT", kBusy, {}},
    {"KeyFunction1600", [] { return GetDesKeyFunction(1600); }, "TASTO FISSO PLU", kBusy, {}},
    {"KeyFunction2100", [] { return GetDesKeyFunction(2100); }, "TASTO OPERATORE", kBusy, {}},
    {"KeyFunction2600", [] { return GetDesKeyFunction(2600); }, "TASTO TARA", kBusy, {}},
    {"KeyFunction3072", [] { return GetDesKeyFunction(3072); }, "TASTO REPARTO DIRETTO", kBusy, {}},
    {"KeyFunction4000", [] { return GetDesKeyFunction(4000); }, "TASTO REPARTO DIRETTO", kBusy,
     "SELECT * FROM KEYTYPE WHERE FVALUE = 3072"},
};

// GoogleTest refuses two instances of the same name, so the names that CaseName gives must differ
// within the table.
INSTANTIATE_TEST_SUITE_P(Cases, DescriptionLookups, ::testing::ValuesIn(kCases), test::CaseName{});

// A statement the database refuses ends the lookup quietly: none result, arrow for busy members.
TEST_F(DescriptionLookups, FailureGivesTheNoneResultAndRestoresThePointer)
{
    // The codes asked for below were seeded in these tables, so an empty text or 0 comes from the
    // failed statement and not from a missing row.
    run("DROP TABLE OPER");
    run("DROP TABLE IVA");
    ui->setHourglass(true);
    EXPECT_EQ(GetDesOpe(5), QString());
    EXPECT_FALSE(ui->hourglass());
    // The pointer is already the arrow by now, so only the value is checked for this lookup.
    EXPECT_EQ(GetPerIva(QStringLiteral("4")), 0.0f);
    run("DROP TABLE REPARTI");
    EXPECT_EQ(GetDesRep(QStringLiteral("2"), 0), QString());
}

// The user's departments are consulted before the database: department 2 has a row, yet the lookup
// answers with an empty text and runs nothing.
TEST_F(DescriptionLookups, DepartmentOutsideTheUsersDepartmentsIsNotDescribed)
{
    settings::RepartiUtente = {QStringLiteral("1"), QStringLiteral("3")};
    EXPECT_EQ(GetDesRep(QStringLiteral("2"), 0), QString());
    // Has to be checked before the next lookup, which runs a statement and so replaces the marker.
    EXPECT_EQ(db::SqlText(), kNoStatement);
    // The blank is dropped before the code is compared with the list, so " 3" matches the entry
    // "3".
    EXPECT_EQ(GetDesRep(QStringLiteral(" 3"), 0), QStringLiteral("L'ORO"));
}

}  // namespace
