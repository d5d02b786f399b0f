/*
 * Checks the reference lookups and those of the lot register on seeded rows: each case calls one
 * lookup and compares its result and the pointer it leaves. What a lot lookup finds depends on the
 * register rows, on the codes in them that mark the lot column and, for GetLottoRTRC, on the level
 * the test sets before the call. The last test takes away the header rows and then the whole
 * table, to show the fall back to 0 or an empty text.
 */
#include "common/lookups/ReferenceLookups.h"
#include "lots/TraceLookups.h"

#include "LookupFixture.h"
#include "common/lookups/LookupQuery.h"
#include "support/CaseName.h"

#include <functional>

using namespace talvero;
using namespace talvero::lookups;

namespace {

// A lookup that sets the arrow when it ends (busy and arrow members) or leaves the pointer alone.
constexpr Pointer kBusy = Pointer::Busy, kArrow = Pointer::Arrow, kUntouched = Pointer::Untouched;

struct Case {
    const char* name;
    // Called only inside the test, once the rows are in place; the table of cases is built
    // earlier.
    std::function<QString()> call;
    // The empty value is not the same for each lookup: GetIso gives dashes for an unknown code or
    // selector, but an empty text for a blank code or a NULL name.
    QString expected;
    Pointer pointer;
    // Cases that do not depend on the level leave it out, and the test then writes 0.
    int level = 0;  // LivelloTracciabilita
};

// The test at the end shares these rows without having a parameter, so GetParam() belongs in the
// TEST_P body and not in SetUp.
class ReferenceLookups : public test::LookupDatabase, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        LookupDatabase::SetUp();
        // RIGA 0 marks a header row, a higher RIGA a lot, and CODREP 0 the general set. Lot 7
        // exists under CODREP 0 and 3 with different texts, which shows the row a level picks. Lot
        // 8 has a matching code, so only its STATUS of 10 can hide it. Lot 9 has a lot column
        // whose text is NULL. The id responsabile_banco_1 is exactly twenty characters, the width
        // of USERID, so a longer id cut to that width finds it.
        for (const char* row : {
                 // Header rows: general, department 3 group 5 (a blank code stops the search), department 4.
                 "INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, RIGA1, RIGA2, CODICE1, BCODICE1, CODICE2) "
                 "VALUES (0, 0, 0, 0, 'LOTTO', 'ORIGINE', '03', NULL, NULL)",
                 "INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, CODICE1, BCODICE1, CODICE2) VALUES (0, 3, 5, 0, '5', "
                 "' ', '1')",
                 "INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, CODICE1, BCODICE1, CODICE2) VALUES (0, 4, 0, 0, '1', "
                 "' ', ' ')",
                 // Lots: row 7 of the general set and of department 3, a replaced lot 8, lot 9 without text.
                 "INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, RIGA2, CODICE1, BCODICE1, CODICE2) "
                 "VALUES (7, 0, 0, 0, 'L-2024-7', '5', NULL, '1')",
                 "INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, RIGA2, CODICE1, BCODICE1, CODICE2, BCODICE2) "
                 "VALUES (7, 3, 0, 0, 'L''REP3', '5', NULL, '7', '3')",
                 "INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, RIGA1, CODICE1, DATA_CARICO, IDKEY) "
                 "VALUES (8, 0, 0, 10, 'VECCHIO', '1', '2024-03-07 10:30:00', 'K8')",
                 "INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, RIGA1, CODICE1) VALUES (9, 0, 0, 0, NULL, '1')",
                 "INSERT INTO TXTDIR VALUES (3, 0, 1, 'TAGLIO', 0)",
                 "INSERT INTO TXTDIR VALUES (3, 2, 1, 'SPEZZATINO', 2)",
                 "INSERT INTO TRCISO VALUES ('380', 'IT', 'ITA', 'ITALIA')",
                 "INSERT INTO TRCISO VALUES ('250', 'FR', 'FRA', NULL)",
                 "INSERT INTO VELLAN (CODTER, RAZZA, SFRIDO) VALUES ('AA', 'ABERDEEN ANGUS', 12)",
                 "INSERT INTO VELLAN (CODTER, RAZZA, SFRIDO) VALUES ('CH', 'CHAROLAISE', NULL)",
                 "INSERT INTO VELLAN (CODTER, RAZZA, SFRIDO) VALUES ('O''K', 'INCROCIO', 3)",
                 "INSERT INTO PLU (CODREP, CODPLU, CODGM) VALUES (3, 50, 7)",
                 "INSERT INTO CATEGORIE VALUES ('A', 'VITELLONE')",
                 "INSERT INTO REPARTI (CODREP, DESREP) VALUES (3, 'CARNI')",
                 "INSERT INTO REPARTI (CODREP, DESREP) VALUES (7, NULL)",
                 "INSERT INTO UTENTI (USERID, PQCPESO) VALUES ('mario', 1)",
                 "INSERT INTO UTENTI (USERID, PQCPESO) VALUES ('anna', NULL)",
                 "INSERT INTO UTENTI (USERID, PQCPESO) VALUES ('responsabile_banco_1', 1)",
                 "INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS) VALUES (3, 12, 'MACINATO')",
             })
            run(row);
    }
};

TEST_P(ReferenceLookups, GivesTheFieldOfTheRowFoundOrTheEmptyValue)
{
    const Case& c = GetParam();
    // Written for each case, even as 0, because the setup is shared state and an earlier case's
    // level could otherwise carry over. It must precede the call, since GetLottoRTRC picks its row
    // by it: for department 3, level 1 reads the general row and level 2 the department's own.
    settings::setup().LivelloTracciabilita = static_cast<int16_t>(c.level);
    // With the hourglass already up, a lookup that leaves the pointer alone keeps it, and the
    // others must clear it.
    ui->setHourglass(true);
    EXPECT_EQ(c.call(), c.expected);
    EXPECT_EQ(ui->hourglass(), c.pointer == Pointer::Untouched);
}

QString n(qint64 v) { return QString::number(v); }
QString s(const char* t) { return QString::fromUtf8(t); }

// For lot 7 at level 1 the codes run 5, Null, 1, so the column is 2 and RIGA2 gives L-2024-7. At
// level 2 they run 5, Null, 7, 3, which is column 2 again and gives L'REP3. These are the lot's
// own codes: the general header has 03 in column 1, where lot 7 has no text. A blank, unlike a
// Null, ends the search: the header of department 3 has 5, blank, 1 and gives 0. GetTestoRTRC
// still reads the replaced lot 8, while GetTestoRTRCGenerale and GetLottoRTRC skip it.
const Case kCases[] = {
    {"TestoTitle", [] { return lots::GetTestoRTRC(s("0"), 1); }, "LOTTO", kUntouched},
    {"TestoReplacedLot", [] { return lots::GetTestoRTRC(s("8"), 1); }, "VECCHIO", kUntouched},
    {"TestoRowNotANumber", [] { return lots::GetTestoRTRC(s("x"), 1); }, "", kUntouched},
    {"TestoNoColumn", [] { return lots::GetTestoRTRC(s("8"), 31); }, "", kUntouched},
    {"GeneraleTitle", [] { return lots::GetTestoRTRCGenerale(s("0"), 2); }, "ORIGINE", kUntouched},
    {"GeneraleSkipsReplaced", [] { return lots::GetTestoRTRCGenerale(s("8"), 1); }, "", kUntouched},
    {"CampoLoadDate", [] { return lots::GetCampoRTRC(s("8"), 11); }, "07/03/2024 10:30:00", kUntouched},
    {"CampoIdKey", [] { return lots::GetCampoRTRC(s("8"), 12); }, "K8", kUntouched},
    {"CampoOtherSelector", [] { return lots::GetCampoRTRC(s("8"), 13); }, "", kUntouched},
    // The lot column: CODICEn, else BCODICEn; a Null code goes on, 1 or 3 (as numbers) match.
    {"LottoGeneralAtLevel1", [] { return lots::GetLottoRTRC(s("7"), s("3")); }, "L-2024-7", kBusy, 1},
    {"LottoDepartmentAtLevel2", [] { return lots::GetLottoRTRC(s("7"), s("3")); }, "L'REP3", kBusy, 2},
    {"LottoReplacedNotFound", [] { return lots::GetLottoRTRC(s("8"), s("0")); }, "", kBusy, 1},
    {"LottoNullText", [] { return lots::GetLottoRTRC(s("9"), s("0")); }, "", kBusy, 1},
    {"LottoMissingRow", [] { return lots::GetLottoRTRC(s("70"), s("0")); }, "", kBusy, 1},
    {"ColonnaLottoFirstHeader", [] { return n(lots::GetColonnaLotto()); }, "1", kBusy},
    {"ColonnaLottoRepBlankStops", [] { return n(lots::GetColonnaLottoRep(s("3"), s("5"))); }, "0", kUntouched},
    {"ColonnaLottoRepTrailingBlanks", [] { return n(lots::GetColonnaLottoRep(s("4"), s("0"))); }, "1", kUntouched},
    {"ColonnaLottoRepNoHeader", [] { return n(lots::GetColonnaLottoRep(s("9"), s("0"))); }, "0", kUntouched},
    {"TxtDirTitle", [] { return GetTestoTxtDir(3, 0, 1); }, "TAGLIO", kUntouched},
    {"TxtDirDeleted", [] { return GetTestoTxtDir(3, 2, 1); }, "", kUntouched},
    {"IsoName", [] { return GetIso(s("380"), 2); }, "ITALIA", kArrow},
    {"IsoTwoLetters", [] { return GetIso(s("380"), 0); }, "IT", kArrow},
    {"IsoThreeLetters", [] { return GetIso(s("380"), 1); }, "ITA", kArrow},
    {"IsoUnknownCode", [] { return GetIso(s("999"), 2); }, "------", kArrow},
    {"IsoBlankCode", [] { return GetIso(s("  "), 2); }, "", kArrow},
    {"IsoOtherSelector", [] { return GetIso(s("380"), 5); }, "------", kArrow},
    {"IsoNullName", [] { return GetIso(s("250"), 2); }, "", kArrow},
    {"Razza", [] { return GetRazza(s("AA")); }, "ABERDEEN ANGUS", kArrow},
    {"RazzaApostrophe", [] { return GetRazza(s("O'K")); }, "INCROCIO", kArrow},
    {"RazzaMissing", [] { return GetRazza(s("ZZ")); }, "", kArrow},
    {"Sfrido", [] { return n(GetSfrido(s("AA"))); }, "12", kArrow},
    {"SfridoNull", [] { return n(GetSfrido(s("CH"))); }, "0", kArrow},
    {"CodGMPlu", [] { return n(GetCodGMPlu(s("3"), s("50"))); }, "7", kUntouched},
    {"CodGMPluNotANumber", [] { return n(GetCodGMPlu(s("3"), s("5O"))); }, "0", kUntouched},
    {"Categoria", [] { return GetDesCategoria(s("A")); }, "VITELLONE", kArrow},
    {"DesReparto", [] { return GetDesReparto(3); }, "CARNI", kUntouched},
    {"DesRepartoNull", [] { return GetDesReparto(7); }, "", kUntouched},
    {"PQCPeso", [] { return n(GetPQCPeso(s("mario"))); }, "1", kUntouched},
    {"PQCPesoNull", [] { return n(GetPQCPeso(s("anna"))); }, "0", kUntouched},
    {"PQCPesoMissing", [] { return n(GetPQCPeso(s("luigi"))); }, "0", kUntouched},
    {"PQCPesoCutToTwenty", [] { return n(GetPQCPeso(s("responsabile_banco_1_sera"))); }, "1", kUntouched},
    {"PQCPesoQuoteInId", [] { return n(GetPQCPeso(s("x' OR USERID <> '"))); }, "0", kUntouched},
    {"DesShs", [] { return GetDesShs(3, 12); }, "MACINATO", kBusy},
    {"DesShsMissing", [] { return GetDesShs(3, 13); }, "", kBusy},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceLookups, ::testing::ValuesIn(kCases), test::CaseName{});

// Runs from the smaller loss to the larger: a register without headers, then no register at all.
// Neither may reach the caller as an error.
TEST_F(ReferenceLookups, NoHeaderRowOrNoTableGivesNoLotColumn)
{
    // Only the headers go. The lots stay, and their codes include 1 and 3, so the 0 below shows
    // that GetColonnaLotto does not take its column from a lot row.
    run("DELETE FROM RTRC WHERE RIGA = 0");
    EXPECT_EQ(lots::GetColonnaLotto(), 0);
    run("DROP TABLE RTRC");
    // Raised only now, so that the arrow checked below is the work of the call that met the
    // missing table.
    ui->setHourglass(true);
    EXPECT_EQ(lots::GetColonnaLotto(), 0);
    EXPECT_FALSE(ui->hourglass());
    // Lot 7 was seeded, so the empty text here comes from the missing table and not from an
    // unknown lot.
    EXPECT_EQ(lots::GetLottoRTRC(QStringLiteral("7"), QStringLiteral("0")), QString());
}

}  // namespace
