// The hours and dates of the report windows typed as a shop types them: the literals are passed
// over, and a half-typed hour is a failure the window tells.
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "platform/clock/FixedClock.h"
#include "platform/ui/Ui.h"
#include "reports/forms/SELDATE2.h"
#include "reports/forms/SELDATE3.h"
#include "reports/forms/SELDATE5.h"
#include "reports/forms/frmFiltroRptPLU.h"
#include "state/ReportRange.h"
#include "support/CaseName.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

class MaskedReportFields : public test::ShopDatabaseTest {
protected:
    MaskedReportFields()
    {
        test::UseUpgradedSchema(shop);
        // Sales of department 1 at 07:30, 08:45 and 18:10 of the day.
        for (int oranr : {730, 845, 1810})
            db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, REPARTO, PLU, ORANR, PESOPEZZO, TIPOTRAN, "
                                        "TOTALEPESO, TOTALEARTICOLI, TOTALE, COSTOPLU, OPERATORE) VALUES (1, "
                                        "'2026-12-26 00:00:00', 1, 1, %1, 0, 0, 500, 1, 1000, 0, 1)")
                             .arg(oranr));
        DataInizio = DataFine = QDate();
    }
    // The start of every slot the table holds, in order.
    QStringList slotStarts(const char* table)
    {
        QStringList out;
        for (const QStringList& row :
             test::RawRows(db().handle(), QStringLiteral("SELECT DISTINCT ORAST FROM %1 ORDER BY ORAST").arg(QLatin1String(table))))
            out << row.at(0);
        return out;
    }
    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(10, 0))};
    test::TypedRoad road;
};

struct HourCase {
    const char* name;
    int field;  // 2 "Da ora", 3 "A ora"
    const char* typed;  // over the field's text; empty: emptied
    const char* built;  // the slots built, "|" between; nullptr: the build fails naming the field
};

class TypedHours : public MaskedReportFields, public ::testing::WithParamInterface<HourCase> {};

// The department and the operator windows read their hours alike.
TEST_P(TypedHours, GiveTheHourTypedOrAFailureThatNamesTheField)
{
    const HourCase& c = GetParam();
    const QString caption = c.field == 2 ? QStringLiteral("Da ora") : QStringLiteral("A ora");
    const auto run = [&](ReportDialog& window, const char* table) {
        if (!c.built)
            road.answer(ui::mb::OK, QStringLiteral("\"%1\"").arg(caption));
        road.exec(window, [&](QWidget&) {
            test::Retype(*window.Msk1[c.field], QString::fromUtf8(c.typed));
            test::Click(*window.Command2[0]);
        });
        if (c.built) {
            EXPECT_EQ(slotStarts(table).join(u'|'), QString::fromUtf8(c.built)) << table;
            EXPECT_EQ(DataInizio, QDate(2026, 12, 26)) << table;
        } else {
            EXPECT_TRUE(DataInizio.isNull()) << table << ": nothing is printed";
        }
    };
    SELDATE5 departments(nullptr);
    run(departments, "REPFAS");
    DataInizio = QDate();
    SELDATE3 operators(nullptr);
    run(operators, "OPEFAS");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedHours,
    ::testing::Values(HourCase{"FromEightAsFourDigits", 2, "0800", "08:00|18:00"},
                      HourCase{"FromEightAsHourAndMinutes", 2, "08:00", "08:00|18:00"},
                      HourCase{"FromOneDigit", 2, "8", nullptr}, HourCase{"FromEmptied", 2, "", nullptr},
                      HourCase{"ToEighteenAsTwoDigits", 3, "18", "07:00|08:00|18:00"},
                      HourCase{"ToEightAsFourDigits", 3, "0800", "07:00|08:00"}),
    test::CaseName{});

// An end date typed as its eight digits is that day, in the article report's window and in the
// operator receipts' one.
TEST_F(MaskedReportFields, AnEndDateTypedAsDigitsIsThatDay)
{
    const auto confirm = [&](ReportDialog& window, int endField) {
        DataInizio = DataFine = QDate();
        road.exec(window, [&](QWidget&) {
            test::Retype(*window.Msk1[0], QStringLiteral("01122026"));
            test::Retype(*window.Msk1[endField], QStringLiteral("26122026"));
            EXPECT_EQ(window.Msk1[endField]->Text(), QStringLiteral("26/12/2026"));
            test::Click(*window.Command2[0]);
        });
        EXPECT_EQ(DataInizio, QDate(2026, 12, 1));
        EXPECT_EQ(DataFine, QDate(2026, 12, 26));
    };
    now.set(QDateTime(QDate(2027, 1, 5), QTime(10, 0)));  // the fields start on another day
    frmFiltroRptPLU articles;
    confirm(articles, 1);
    SELDATE2 receipts(nullptr);
    confirm(receipts, 1);
}

// A range field typed short holds its prompts ("12__"): it is the number typed; one emptied
// leaves its global as the menu set it.
TEST_F(MaskedReportFields, AShortTypedRangeIsTheNumberTyped)
{
    RepartoDa = RepartoA = PluA = QString();
    frmFiltroRptPLU window;
    road.exec(window, [&](QWidget&) {
        test::Retype(*window.Msk1[2], QString());
        test::Retype(*window.Msk1[3], QStringLiteral("12"));
        EXPECT_EQ(window.Msk1[3]->Text(), QStringLiteral("12__"));
        test::Retype(*window.Msk1[5], QStringLiteral("000012"));
        test::Click(*window.Command2[0]);
    });
    EXPECT_TRUE(RepartoDa.isEmpty());
    EXPECT_EQ(RepartoA, QStringLiteral("12"));
    EXPECT_EQ(PluA, QStringLiteral("000012"));
}

}  // namespace
}  // namespace talvero::reports
