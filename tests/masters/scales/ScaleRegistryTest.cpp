/*
 * Checks how a scale's type character is decoded, which picture names are accepted, and how
 * departments are bound to a scale in BILREP. The department tests start from three known
 * departments, save or delete bindings through the registry functions, and compare both the
 * returned values and the stored rows. A scale may have one main department, and the tests follow
 * what happens to that mark when further departments are saved.
 */
#include "masters/scales/ScaleDepartments.h"
#include "masters/scales/ScaleFixture.h"
#include "masters/scales/ScaleRegistry.h"

#include "platform/files/ProgramFolder.h"
#include "state/CurrentUser.h"

#include <QDir>

using namespace talvero;
using namespace talvero::scales;

namespace {

using Rows = QList<QStringList>;

TEST(NBMask, DecodesTheCharactersTheScalesSend)
{
    struct Case {
        const char* sctype;
        const char* flags;
    };
    // Several characters share one result: '@', '1' and 'Q' all give "1000". The case "0" gives
    // "0000", a known type with no flag set, which is not the same as the empty string returned
    // for 'Y', lower-case 'q', no character or two characters.
    for (const Case& c : {Case{"@", "1000"}, Case{"1", "1000"}, Case{"Q", "1000"}, Case{"_", "1111"},
                          Case{">", "1111"}, Case{"9", "1001"}, Case{"Z", "1001"}, Case{"\\", "1101"},
                          Case{"(", "0101"}, Case{"0", "0000"}, Case{"Y", ""}, Case{"q", ""}, Case{"", ""},
                          Case{"11", ""}})
        EXPECT_EQ(NBMask(QString::fromLatin1(c.sctype)), QString::fromLatin1(c.flags)) << c.sctype;
}

TEST(ScalePicture, OnlyABareNameIsTakenFromTheImageFolder)
{
    EXPECT_EQ(ScalePicturePath(QStringLiteral("w6.bmp")),
              QDir::cleanPath(files::ProgramFolder() + QStringLiteral("/IMAGE/w6.bmp")));
    // "a..b" has no separator at all and still gives an empty path, so two dots in a row are
    // enough for a refusal.
    for (const char* name : {"..\\TALVERO.INI", "C:\\x.bmp", "sub\\x.bmp", "/etc/x.png", "a..b", ""})
        EXPECT_TRUE(ScalePicturePath(QString::fromLatin1(name)).isEmpty()) << name;
}

class ScaleDepartments : public test::ScaleTest {
protected:
    ScaleDepartments()
    {
        exec("DELETE FROM REPARTI");
        // The doubled quote stores SALUMI D'ORO, so copying this name into BILREP also tests the
        // quoting of the insert.
        exec("INSERT INTO REPARTI (CODREP, DESREP) VALUES (3, 'MACELLERIA'), (5, 'SALUMI D''ORO'), (7, 'PESCHERIA')");
    }
    // The box state goes in and comes back through master: a save can succeed and still clear it.
    DepartmentSave save(const char* department, bool& master)
    {
        return SaveScaleDepartment(QStringLiteral("1"), QString::fromLatin1(department),
                                   FindScaleDepartment(QString::fromLatin1(department)), master);
    }
    Rows stored() { return rows("SELECT CODBIL, CONTAT, CODREP, DESREP, MASTER FROM BILREP ORDER BY CONTAT"); }
};

TEST_F(ScaleDepartments, OneMainDepartmentPerScale)
{
    bool master = true;  // the box the window ticks for the first department of a scale
    EXPECT_EQ(save("3", master), DepartmentSave::Done);
    EXPECT_EQ(SearchRep("1"), (std::vector<QStringList>{{"3", "MACELLERIA - reparto principale."}}));
    ui->answer(ui::mb::OK);
    // Ticked again by hand, since master carries over from call to call; department 3 is already
    // main, so this save must untick it.
    master = true;
    EXPECT_EQ(save("5", master), DepartmentSave::Done);
    EXPECT_FALSE(master);
    EXPECT_EQ(box(0), QStringLiteral("Nell' elenco dei reparti abbinati alla bilancia esiste già il reparto "
                                     "principale - codice  3 .\rIl reparto non sarà memorizzato come principale."));
    EXPECT_EQ(ui->boxes().at(0).title, QStringLiteral("Messaggio Informativo"));
    // The main one saved again with the box ticked: no message, still main; CONTAT stays.
    master = true;
    EXPECT_EQ(save("3", master), DepartmentSave::Done);
    EXPECT_EQ(stored(), (Rows{{"1", "1", "3", "MACELLERIA", "1"}, {"1", "2", "5", "SALUMI D'ORO", "0"}}));
    // A removed last row gives its running number again.
    EXPECT_TRUE(DeleteScaleDepartment("1", "5"));
    master = false;
    EXPECT_EQ(save("7", master), DepartmentSave::Done);  
    EXPECT_EQ(stored().last(), (QStringList{"1", "2", "7", "PESCHERIA", "0"}));
}

TEST_F(ScaleDepartments, MissingCodesAreRefusedAndUserDepartmentsHold)
{
    bool master = false;
    // One answer for each refused save, queued before the calls that show the boxes.
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    EXPECT_EQ(SaveScaleDepartment("1", "", "", master), DepartmentSave::Refused);
    EXPECT_EQ(SaveScaleDepartment("", "3", "MACELLERIA", master), DepartmentSave::Refused);
    EXPECT_EQ(box(0), QStringLiteral("Digitare il codice del reparto."));
    EXPECT_EQ(box(1), QStringLiteral("Digitare il codice della bilancia."));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(FindScaleDepartment(QStringLiteral("9")).isEmpty());
    // With only 5 in the user's list, department 3 is no longer found although REPARTI holds it,
    // and the lookup SQL gets the same limit.
    settings::RepartiUtente = {QStringLiteral("5")};
    EXPECT_TRUE(FindScaleDepartment(QStringLiteral("3")).isEmpty());
    EXPECT_EQ(FindScaleDepartment(QStringLiteral("5")), QStringLiteral("SALUMI D'ORO"));
    EXPECT_EQ(DepartmentLookupSql(),
              QStringLiteral("SELECT CODREP AS Codice,DESREP AS Descrizione FROM REPARTI WHERE CODREP IN (5)"));
}

TEST_F(ScaleDepartments, NetworkMapRowsHaveNoMainDepartment)
{
    // Both rows carry CONTAT 1 and leave MASTER null, which must read as not main. The next save
    // gets 2, one above the highest number in use; counting the rows would have given 3.
    exec("INSERT INTO BILREP (CODBIL, CONTAT, CODREP, DESREP) VALUES (1, 1, 3, 'MACELLERIA'), (1, 1, 5, 'SALUMI')");
    EXPECT_EQ(SearchRep("1"), (std::vector<QStringList>{{"3", "MACELLERIA"}, {"5", "SALUMI"}}));
    EXPECT_FALSE(DesBilRep("1", "3").master);
    bool master = false;
    EXPECT_EQ(save("7", master), DepartmentSave::Done);
    EXPECT_EQ(stored().last().value(1), QStringLiteral("2"));
}

}  // namespace
