// The report parameter windows as a user drives them: the lookups within the user's departments,
// the article range of the operator analysis, the department range window and the short-code range.
#include "common/forms/FFind.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/clock/FixedClock.h"
#include "reports/forms/RPREP.h"
#include "reports/forms/SELDATE2.h"
#include "reports/forms/SELDATE3.h"
#include "reports/forms/SELDATE5.h"
#include "reports/forms/SelCodBr.h"
#include "reports/forms/frmFiltroRptPLU.h"
#include "state/CurrentUser.h"
#include "state/ReportRange.h"
#include "support/ShopDatabase.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace talvero::reports {
namespace {

using test::Click;
using test::Retype;

class ReportWindowsRoadTest : public test::ShopDatabaseTest {
protected:
    ReportWindowsRoadTest()
    {
        test::UseUpgradedSchema(shop);
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'MACELLERIA'), (7, 'POLLERIA')"));
        db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 10, 'MANZO'), (1, 11, 'VITELLO'), "
                                    "(2, 12, 'SALAME'), (7, 20, 'POLLO')"));
    }
    ~ReportWindowsRoadTest() override { settings::RepartiUtente.clear(); }

    // The codes FFind lists after a click on the window's button `button`; the window is left with "&Esci".
    static QStringList listed(ReportDialog& window, int button, const std::function<void()>& before = {})
    {
        QStringList codes;
        test::TypedRoad road;
        road.onWindow([&](QWidget& shown) {
            auto* find = dynamic_cast<common::FFind*>(&shown);
            if (!find) {
                ADD_FAILURE() << "not the lookup: " << shown.objectName().toStdString();
                return;
            }
            for (int r = 0; r < find->ListView1->itemCount(); ++r)
                codes << find->ListView1->item(r)->text(0);
            Click(*find->Command1[1]);
        });
        road.exec(window, [&](QWidget&) {
            if (before)
                before();
            Click(*window.Command1[button]);
            Click(*window.Command2[1]);
        });
        return codes;
    }

    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(10, 0))};
};

// Each window's department lookup, and its article lookup (0: none) read from the department
// fields `department` and `department` + 1.
struct LookupCase {
    const char* window;
    std::function<std::unique_ptr<ReportDialog>()> make;
    int department, article;
};

const LookupCase kLookups[] = {
    {"SELDATE2", [] { return std::make_unique<SELDATE2>(); }, 8, 6},
    {"SELDATE3", [] { return std::make_unique<SELDATE3>(); }, 8, 0},
    {"SELDATE5", [] { return std::make_unique<SELDATE5>(); }, 4, 0},
    {"frmFiltroRptPLU", [] { return std::make_unique<frmFiltroRptPLU>(); }, 2, 4},
};

TEST_F(ReportWindowsRoadTest, LookupsListOnlyTheUsersDepartmentsAndTheirArticles)
{
    for (const bool narrowed : {true, false}) {
        settings::RepartiUtente = narrowed ? QStringList{QStringLiteral("1")} : QStringList{};
        for (const LookupCase& c : kLookups) {
            SCOPED_TRACE(testing::Message() << c.window << (narrowed ? " for department 1" : " for every department"));
            auto window = c.make();
            EXPECT_EQ(listed(*window, c.department + 1),
                      narrowed ? QStringList{QStringLiteral("1")} : (QStringList{QStringLiteral("1"), QStringLiteral("7")}));
            if (!c.article)
                continue;
            auto again = c.make();
            const auto typeDepartment7 = [&] {
                for (int i : {c.department, c.department + 1})
                    Retype(*again->Msk1[i], QStringLiteral("0007"));
            };
            EXPECT_EQ(listed(*again, c.article, typeDepartment7), narrowed ? QStringList{} : QStringList{QStringLiteral("20")});
        }
    }
}

TEST_F(ReportWindowsRoadTest, OperatorAnalysisArticleRangeOpensForOneDepartmentAndStillBoundsTheBuild)
{
    const std::pair<int, int> lines[] = {{10, 1}, {11, 1}, {12, 2}};  // article, department
    for (const auto& [plu, dep] : lines)
        db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, OPERATORE, REPARTO, PLU, TOTALEPESO, "
                                    "TOTALEARTICOLI, TOTALE, IMPORTO_NETTO, MARGINE, TIPOPREZZO, TIPOTRAN) VALUES (%1, "
                                    "'2026-12-26 00:00:00', '1899-12-30 09:15:00', 3, %2, %1, 100, 1, 500, 500, 0, 1, 0)")
                         .arg(plu)
                         .arg(dep));
    TipoAnalisi = false;
    SELDATE2 window;
    const auto articleRangeOpen = [&](bool open) {
        for (int i : {6, 7}) {
            EXPECT_EQ(window.Msk1[i]->isEnabled(), open) << "Msk1 " << i;
            EXPECT_EQ(window.Command1[i]->isEnabled(), open) << "Command1 " << i;
        }
    };
    test::TypedRoad road;
    road.exec(window, [&](QWidget&) {
        articleRangeOpen(false);
        Retype(*window.Msk1[8], QStringLiteral("0001"));
        articleRangeOpen(false);
        Retype(*window.Msk1[9], QStringLiteral("0001"));
        articleRangeOpen(true);
        Retype(*window.Msk1[6], QStringLiteral("000010"));
        Retype(*window.Msk1[7], QStringLiteral("000010"));
        EXPECT_EQ(window.Label2[7]->text(), QStringLiteral("MANZO"));
        Retype(*window.Msk1[9], QStringLiteral("0002"));
        articleRangeOpen(false);
        EXPECT_EQ(window.Msk1[6]->Text(), QStringLiteral("000010"));
        EXPECT_EQ(window.Msk1[7]->Text(), QStringLiteral("000010"));
        Click(*window.Command2[0]);
    });
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM OPESISA")).toLong(), 1);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT PLU FROM OPESISA")).toLong(), 10);
}

TEST_F(ReportWindowsRoadTest, DepartmentRangeWritesTheClickedDepartmentIntoTheFocusedField)
{
    settings::RepartiUtente = QStringList{QStringLiteral("1"), QStringLiteral("7")};
    RPREP window;
    test::TypedRoad road;
    road.exec(window, [&](QWidget&) {
        test::SaveScreen(window, QStringLiteral("RPREP"));
        EXPECT_TRUE(window.Label2[0]->text().isEmpty());
        EXPECT_TRUE(window.Label2[1]->text().isEmpty());
        test::Type(*window.Msk1[0], QString());
        test::Tab();
        ASSERT_EQ(window.ListView2->itemCount(), 2);
        test::ClickRow(*window.ListView2, 1);
        EXPECT_TRUE(window.Msk1[0]->Text().isEmpty());
        EXPECT_EQ(basic::Val(basic::Variant(window.Msk1[1]->Text())), 7);
        EXPECT_EQ(window.Label2[1]->text(), QStringLiteral("POLLERIA"));
        Click(*window.Command1[0]);  // "&Accetta" does nothing
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Label2[1]->text(), QStringLiteral("POLLERIA"));
        Click(*window.Command1[1]);
    });
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ReportWindowsRoadTest, ShortCodeRangeGivesTheDatesOfItsDayNumbers)
{
    const struct {
        const char *from, *to;
        int button;
        QDate start, end;
    } cases[] = {
        {"05", "12", 0, basic::DateFromDayNumber(5), basic::DateFromDayNumber(12)},
        {"", "7", 0, basic::DateFromDayNumber(0), basic::DateFromDayNumber(7)},
        {"05", "12", 1, QDate(), QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " button " << c.button);
        DataInizio = DataFine = QDate(2026, 1, 1);
        SelCodBr window;
        test::TypedRoad road;
        road.exec(window, [&](QWidget&) {
            test::SaveScreen(window, QStringLiteral("SelCodBr"));
            test::Type(*window.Msk1[0], QString::fromLatin1(c.from));
            test::Type(*window.Msk1[1], QString::fromLatin1(c.to));
            Click(*window.Command2[c.button]);
        });
        EXPECT_EQ(DataInizio, c.start);
        EXPECT_EQ(DataFine, c.end);
    }
}

}  // namespace
}  // namespace talvero::reports
