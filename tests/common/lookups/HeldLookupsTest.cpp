// The master-table, lot-register and receipt lookups while another station holds the database past the busy wait: each
// raises the busy error for its caller to tell (the empty text or 0 would read as "no such row");
// with the database free, a missing row still gives the empty text or 0.
#include "answers/sales/Receipt512.h"
#include "answers/sales/SalesFields.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/ReferenceLookups.h"
#include "lots/TraceLookups.h"

#include "LookupFixture.h"
#include "support/CaseName.h"
#include "support/HeldDatabase.h"

#include <functional>

using namespace talvero;
using namespace talvero::lookups;

namespace {

// One lookup with a key that finds nothing. The unnamed namespace matters: other test files
// declare a Case with different members, and the types would clash if linked into one program
// without it.
struct Case {
    const char* name;
    std::function<QString()> call;  // a key no row has
    QString missing;  // its answer with the database free
};

// Takes double so that whole numbers and the fractional result of GetPerIva can share one helper;
// zero comes out as "0" for both.
QString n(double v) { return QString::number(v); }
QString s(const char* t) { return QString::fromUtf8(t); }

class HeldLookups : public test::LookupDatabase, public ::testing::WithParamInterface<Case> {
protected:
    // Built from shop, a base class member, which is therefore constructed before this one and
    // destroyed after it. It already exists when SetUp creates the tables.
    test::HeldDatabase other{shop.connection(), shop.databaseFile()};
};

TEST_P(HeldLookups, RaiseTheDatabaseHeldAndGiveTheEmptyValueForAMissingRow)
{
    const Case& c = GetParam();
    // The first call runs while the other station holds the database and must end in the busy
    // error, not in a return value.
    EXPECT_TRUE(other.raisesBusy(c.call));
    // Checked between the two calls, because the second could reset a pointer that the first left
    // busy. The hourglass is not raised beforehand, so the check also suits lookups that leave the
    // pointer alone.
    EXPECT_FALSE(ui->hourglass());  // the pointer rule holds on the way out
    // The same call again; it can answer only because raisesBusy has let go of the database by
    // now.
    EXPECT_EQ(c.call(), c.missing);
}

// A key must be well formed as well as unused: a letter in a numeric code ends some lookups before
// any statement, and they would then never meet the held database. GetDesKeyFunction takes 600
// because low values such as 100 fold to 0, which has a row. GetIso answers an unknown code with
// dashes. GetColonnaLotto takes no key, so its 0 rests on a register with no header row that marks
// a lot column.
const Case kCases[] = {
    {"DesRep", [] { return GetDesRep(s("98"), 0); }, ""},
    {"EanSco", [] { return n(GetEanSco(98)); }, "0"},
    {"DsGroup", [] { return GetDsGroup(98); }, ""},
    {"DesMer", [] { return GetDesMer(s("98")); }, ""},
    {"DesTara", [] { return GetDesTara(98, 1); }, ""},
    {"DesGM", [] { return GetDesGM(s("98"), s("1"), 1); }, ""},
    {"DesEan", [] { return GetDesEan(s("98"), s("A")); }, ""},
    {"DesTDesc", [] { return GetDesTDesc(98, s("1")); }, ""},
    {"SanPlu", [] { return GetSanPlu(s("98"), s("1")); }, ""},
    {"CodGMPluText", [] { return GetCodGMPluText(s("98"), s("1")); }, ""},
    {"DesPlu", [] { return GetDesPlu(98, 1); }, ""},
    {"DesPluSql", [] { return GetDesPluSql(98, 1); }, ""},
    {"PrezzoCent", [] { return n(GetPrezzoCent(98, 1)); }, "0"},
    {"DesBil", [] { return GetDesBil(98); }, ""},
    {"DesOpe", [] { return GetDesOpe(98); }, ""},
    {"DesKeyboard", [] { return GetDesKeyboard(98); }, ""},
    {"DesKeyFunction", [] { return GetDesKeyFunction(600); }, ""},
    {"DesKeyType", [] { return GetDesKeyType(s("98")); }, ""},
    {"FValueKeyType", [] { return n(GetFValueKeyType(s("98"))); }, "0"},
    {"DesCom", [] { return GetDesCom(s("Z")); }, ""},
    {"DesDateTxt", [] { return GetDesDateTxt(s("98")); }, ""},
    {"CaratText", [] { return GetCaratText(s("98")); }, ""},
    {"PerIva", [] { return n(GetPerIva(s("98"))); }, "0"},
    {"DesPre", [] { return GetDesPre(s("Z")); }, ""},
    {"DesTes", [] { return GetDesTes(s("Z")); }, ""},
    {"TestoTxtDir", [] { return GetTestoTxtDir(98, 0, 1); }, ""},
    {"Iso", [] { return GetIso(s("998"), 0); }, "------"},
    {"Razza", [] { return GetRazza(s("ZZZ")); }, ""},
    {"Sfrido", [] { return n(GetSfrido(s("ZZZ"))); }, "0"},
    {"CodGMPlu", [] { return n(GetCodGMPlu(s("98"), s("1"))); }, "0"},
    {"DesCategoria", [] { return GetDesCategoria(s("Z")); }, ""},
    {"DesReparto", [] { return GetDesReparto(98); }, ""},
    {"PQCPeso", [] { return n(GetPQCPeso(s("nessuno"))); }, "0"},
    {"DesShs", [] { return GetDesShs(98, 1); }, ""},
    {"TestoRTRC", [] { return lots::GetTestoRTRC(s("98"), 1); }, ""},
    {"TestoRTRCGenerale", [] { return lots::GetTestoRTRCGenerale(s("98"), 1); }, ""},
    {"CampoRTRC", [] { return lots::GetCampoRTRC(s("98"), 11); }, ""},
    {"LottoRTRC", [] { return lots::GetLottoRTRC(s("98"), s("1")); }, ""},
    {"ColonnaLotto", [] { return n(lots::GetColonnaLotto()); }, "0"},
    {"ColonnaLottoRep", [] { return n(lots::GetColonnaLottoRep(s("98"), s("1"))); }, "0"},
    {"LottoDTRC", [] { return n(answers::GetLottoDTRC(98)); }, "0"},
    {"LotSaleArticle", [] {
         // Joins both fields into one text, so "0" is reached only by group 0 together with an
         // empty name.
         const auto a = answers::sales::ReadLotSaleArticle(98, 1);
         return n(a.group) + a.name;
     }, "0"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HeldLookups, ::testing::ValuesIn(kCases), test::CaseName{});

}  // namespace
