/*
 * Checks the functions that fill a combo with traced departments and a list with direct texts. The
 * fixture inserts the rows and gives the shared combo an old item and a hidden state, so a test
 * can see whether a fill cleared it and showed it. The traceability level and the user's
 * departments are program-wide settings, which have to be set before the call they are meant to
 * steer.
 */
#include "common/lookups/forms/TracedDepartmentCombos.h"

#include "../LookupFixture.h"

#include "common/forms/ListView.h"

#include <QComboBox>

using namespace talvero;
using namespace talvero::lookups;

namespace {

QStringList itemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

class TracedDepartmentLists : public test::LookupDatabase {
protected:
    void SetUp() override
    {
        LookupDatabase::SetUp();
        // Department 7 has no description and goes in before 3, so the expected "3 - CARNI", "7"
        // shows both the bare number and an order other than that of insertion. Of the texts, rows
        // 1 and 3 qualify: row 0 is the title, row 2 has the deleted status 2 and row 4 lies in
        // column 2.
        for (const char* row : {
                 "INSERT INTO REPARTI (CODREP, DESREP, TRACC) VALUES (7, NULL, -1)",
                 "INSERT INTO REPARTI (CODREP, DESREP, TRACC) VALUES (3, 'CARNI', -1)",
                 "INSERT INTO REPARTI (CODREP, DESREP, TRACC) VALUES (5, 'FORMAGGI', 0)",
                 "INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS) VALUES (0, 0, 0, 0)",
                 "INSERT INTO TXTDIR VALUES (3, 0, 1, 'TAGLIO', 0)",
                 "INSERT INTO TXTDIR VALUES (3, 1, 1, 'FETTINA', 0)",
                 "INSERT INTO TXTDIR VALUES (3, 2, 1, 'SPEZZATINO', 2)",
                 "INSERT INTO TXTDIR VALUES (3, 3, 1, 'BISTECCA', 1)",
                 "INSERT INTO TXTDIR VALUES (3, 4, 2, 'ALTRA COLONNA', 0)",
             })
            run(row);
        combo.addItem(QStringLiteral("vecchio"));
        combo.hide();
    }

    QComboBox combo;
};

TEST_F(TracedDepartmentLists, BelowDepartmentLevelTheListStaysEmptyAndHidden)
{
    settings::setup().LivelloTracciabilita = 1;
    EXPECT_FALSE(CaricaComboRepTracc(&combo));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(combo.isHidden());
}

TEST_F(TracedDepartmentLists, TracedDepartmentsThenGeneralTraceability)
{
    settings::setup().LivelloTracciabilita = 2;
    EXPECT_TRUE(CaricaComboRepTracc(&combo));
    EXPECT_EQ(itemsOf(combo), (QStringList{"3 - CARNI", "7", "0 - TRACC. GENERALE"}));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_FALSE(combo.isHidden());
}

// The report choice offers no department outside the user's own (general traceability stays).
TEST_F(TracedDepartmentLists, ReportChoiceKeepsToTheUsersDepartments)
{
    settings::setup().LivelloTracciabilita = 2;
    settings::RepartiUtente = {QStringLiteral("3")};
    EXPECT_TRUE(CaricaComboRepTracc(&combo));
    EXPECT_EQ(itemsOf(combo), (QStringList{"3 - CARNI", "0 - TRACC. GENERALE"}));
}

TEST_F(TracedDepartmentLists, UsersTracedDepartments)
{
    // An empty user list means no restriction, so both traced departments come back.
    const struct {
        QStringList user;
        QStringList items;
    } cases[] = {
        {{}, {"3 - CARNI", "7"}},
        {{"3"}, {"3 - CARNI"}},
        {{"5"}, {}},  // not traced
        {{"x"}, {}},  // not a number: nothing
    };
    for (const auto& c : cases) {
        settings::RepartiUtente = c.user;
        // A round that finds items leaves the combo visible, so it is hidden again here. The items
        // of the round before stay in, and a match therefore also proves that the call cleared
        // them.
        combo.hide();
        EXPECT_EQ(CaricaComboRepTraccUtente(&combo), !c.items.isEmpty()) << c.user.join(',').toStdString();
        EXPECT_EQ(itemsOf(combo), c.items) << c.user.join(',').toStdString();
        EXPECT_EQ(combo.isHidden(), c.items.isEmpty());
    }
}

TEST_F(TracedDepartmentLists, FailedFillKeepsNothingChosen)
{
    settings::setup().LivelloTracciabilita = 2;
    run("DROP TABLE RTRC");  // the departments are read, the general item fails
    EXPECT_TRUE(CaricaComboRepTracc(&combo));
    EXPECT_EQ(itemsOf(combo), (QStringList{"3 - CARNI", "7"}));
    // Qt makes the first item added to an empty combo current, so -1 is not what adding the two
    // departments would leave by itself. The result is true all the same; the index and the hidden
    // state are what tell of the failure.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(combo.isHidden());
}

TEST_F(TracedDepartmentLists, DirectTextsOfOneColumnSkipTitleAndDeleted)
{
    common::ListView list;
    // Two columns and an item go in first, so the single DESCRIZIONE column shows that the headers
    // are rebuilt as well.
    list.addColumn(QStringLiteral("A"));
    list.addColumn(QStringLiteral("B"));
    list.addItem(QStringLiteral("vecchio"));
    ui->setHourglass(true);
    EXPECT_TRUE(CaricaListaTestiTxtDir(list, 3, 1));
    EXPECT_FALSE(ui->hourglass());
    ASSERT_EQ(list.columnHeaderCount(), 1);
    EXPECT_EQ(list.columnCaption(0), QStringLiteral("DESCRIZIONE"));
    QStringList texts;
    for (int i = 0; i < list.itemCount(); ++i)
        texts << list.item(i)->text(0);
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"BISTECCA", "FETTINA"}));

    // The list holds two texts at this point, and a failed read must empty it rather than leave
    // them standing.
    run("DROP TABLE TXTDIR");
    EXPECT_FALSE(CaricaListaTestiTxtDir(list, 3, 1));
    EXPECT_EQ(list.itemCount(), 0);
}

}  // namespace
