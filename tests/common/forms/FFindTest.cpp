#include "FormsTestKit.h"
#include "common/forms/FFind.h"
#include "common/forms/ListView.h"
#include "common/forms/Trova.h"
#include "common/lists/ListsFixture.h"
#include "state/ListGlobals.h"
#include "support/ScriptedUiScope.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace talvero::common;
using namespace talvero::test;
namespace mb = talvero::ui::mb;

namespace {

class FFindDialog : public ListsDatabase {
protected:
    void SetUp() override
    {
        ListsDatabase::SetUp();
        runAll({"INSERT INTO REPARTI VALUES (1, 'PANE COMUNE')", "INSERT INTO REPARTI VALUES (2, 'Pane comune')",
                "INSERT INTO REPARTI VALUES (3, 'ROSETTA')", "INSERT INTO REPARTI VALUES (12, 'CARNI|BOVINE')",
                "INSERT INTO REPARTI VALUES (40, NULL)", "INSERT INTO REPARTI VALUES (41, 'FORMAGGI')"});
        TrovaCampo.clear();
    }

    const QString sql = QStringLiteral("SELECT CODREP AS Codice,DESREP AS Descrizione,CODREP * 10 AS Decine "
                                       "FROM REPARTI ORDER BY CODREP");
    const QString tabella = QStringLiteral("REPARTI");

    // Queues what the prompt does when FFind opens it: types the text and presses a button.
    void answerPrompt(const QString& typed, int button)
    {
        ui->answerModal([typed, button](QWidget* window) {
            auto* prompt = static_cast<Trova*>(window);
            prompt->Text1->setText(typed);
            prompt->Command2[button]->click();
            return prompt->result();
        });
    }

    static QStringList codes(const FFind& dialog)
    {
        QStringList out;
        for (int r = 0; r < dialog.ListView1->itemCount(); ++r)
            out << dialog.ListView1->item(r)->text(0);
        return out;
    }

    ScriptedUiScope ui;
};

TEST_F(FFindDialog, ListsEveryRowWithOneColumnPerFieldAndHandsBackTheChosenRow)
{
    FFind dialog(sql, tabella);
    dialog.FFindCodice = QStringLiteral("old");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Trova valore in tabella"));
    EXPECT_FALSE(dialog.Command1[2]->isVisible());
    ASSERT_EQ(dialog.ListView1->columnHeaderCount(), 3);
    EXPECT_EQ(dialog.ListView1->columnCaption(0), QStringLiteral("Codice"));
    EXPECT_EQ(dialog.ListView1->columnCaption(2), QStringLiteral("Decine"));
    EXPECT_EQ(codes(dialog), (QStringList{"1", "2", "3", "12", "40", "41"}));
    EXPECT_EQ(dialog.ListView1->item(3)->text(1), QStringLiteral("CARNI"));  // cut at "|"
    EXPECT_EQ(dialog.ListView1->item(4)->text(1), QString());  // Null shows empty
    SaveScreen(dialog, QStringLiteral("FFind"));

    dialog.ListView1->setSelectedItem(dialog.ListView1->item(2));
    dialog.Command1[0]->click();
    EXPECT_EQ(dialog.FFindCodice, QStringLiteral("3"));
    EXPECT_EQ(dialog.FFindItem.cells, (QStringList{"3", "ROSETTA", "30"}));
    EXPECT_EQ(dialog.FFindItem.subItem(2), QStringLiteral("30"));
    EXPECT_TRUE(dialog.FFindTabella.isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(ui->hourglass());
}

TEST_F(FFindDialog, ADoubleClickOnARowAcceptsIt)
{
    FFind dialog(sql, tabella);
    dialog.FFindCodice = QStringLiteral("old");
    QTimer::singleShot(0, &dialog, [&] {
        ListView& list = *dialog.ListView1;
        list.setSelectedItem(list.item(5));
        ClickAt(*list.viewport(), list.visualItemRect(list.item(5)).center(), true);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.FFindCodice, QStringLiteral("41"));
}

TEST_F(FFindDialog, SearchNarrowsTheListWithoutRegardToCaseAndInEveryColumn)
{
    FFind dialog(sql, tabella);
    dialog.FFindCodice = QStringLiteral("old");
    dialog.show();
    answerPrompt(QStringLiteral("pane"), 0);
    dialog.Command1[3]->click();
    EXPECT_EQ(codes(dialog), (QStringList{"1", "2"}));
    SaveScreen(dialog, QStringLiteral("FFind_Ricerca"));
    answerPrompt(QStringLiteral("20"), 0);  // only in the third column of code 2
    dialog.Command1[3]->click();
    EXPECT_EQ(codes(dialog), (QStringList{"2"}));
    dialog.ListView1->setSelectedItem(dialog.ListView1->item(0));
    dialog.Command1[0]->click();
    EXPECT_EQ(dialog.FFindItem.cells, (QStringList{"2", "Pane comune", "20"}));
}

TEST_F(FFindDialog, LeavingThePromptOrAnEmptyTextKeepsTheList)
{
    FFind dialog(sql, tabella);
    dialog.FFindCodice = QStringLiteral("old");
    dialog.show();
    answerPrompt(QStringLiteral("pane"), 1);
    dialog.Command1[3]->click();
    EXPECT_EQ(dialog.TrovaFiltro, QStringLiteral("_filtro_annullato"));
    answerPrompt(QString(), 0);
    dialog.Command1[3]->click();
    EXPECT_EQ(codes(dialog).size(), 6);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(FFindDialog, ASearchWithoutMatchesEmptiesTheListAndAccettaGivesNothing)
{
    FFind dialog(sql, tabella);
    dialog.FFindCodice = QStringLiteral("old");
    dialog.show();
    answerPrompt(QStringLiteral("nessuno"), 0);
    dialog.Command1[3]->click();
    EXPECT_TRUE(codes(dialog).isEmpty());
    dialog.Command1[0]->click();
    EXPECT_TRUE(dialog.FFindCodice.isEmpty());
    EXPECT_TRUE(dialog.FFindItem.cells.isEmpty());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FFindDialog, EsciAndTheEscapeKeyGiveNoChoice)
{
    for (bool byKey : {false, true}) {
        FFind dialog(sql, tabella);
        dialog.FFindCodice = QStringLiteral("old");
        dialog.show();
        dialog.ListView1->setSelectedItem(dialog.ListView1->item(0));
        if (byKey)
            PressKey(*dialog.ListView1, Qt::Key_Escape);
        else
            dialog.Command1[1]->click();
        EXPECT_TRUE(dialog.FFindCodice.isEmpty());
        EXPECT_TRUE(dialog.FFindTabella.isEmpty());
        EXPECT_TRUE(dialog.FFindItem.cells.isEmpty());
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(FFindDialog, TheStateListShowsWhenTrovaCampoStillSaysStato)
{
    FFind dialog(sql, tabella);
    TrovaCampo = QStringLiteral("Stato");
    ui->answerModal([](QWidget* window) {
        auto* prompt = static_cast<Trova*>(window);
        EXPECT_FALSE(prompt->cmbStato->isHidden());
        EXPECT_TRUE(prompt->Text1->isHidden());
        prompt->Command2[1]->click();
        return 0;
    });
    dialog.Command1[3]->click();
    EXPECT_EQ(TrovaCampo, QStringLiteral("Stato"));
}

TEST_F(FFindDialog, AnEmptyResultBeepsAndAFailingStatementIsTold)
{
    {
        FFind dialog(QStringLiteral("SELECT CODREP AS Codice FROM REPARTI WHERE CODREP = 99"));
        EXPECT_EQ(dialog.ListView1->columnHeaderCount(), 1);
        EXPECT_EQ(dialog.ListView1->itemCount(), 0);
        EXPECT_EQ(ui->beeps(), 1);
    }
    ui->answer(mb::OK);
    FFind dialog(QStringLiteral("SELECT * FROM NESSUNA_TABELLA"));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].text.startsWith(QStringLiteral("ShowData_Error Nr.: ")));
    EXPECT_EQ(ui->boxes()[0].icon, mb::Exclamation);
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("Messaggio di Servizio"));
}

}  // namespace
