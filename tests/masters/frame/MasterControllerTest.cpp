/*
 * Drives MasterController through its table specs against a test database, with FakeMasterView in
 * place of the window and scripted answers in place of the user. Window ties a spec, a view and a
 * controller together and loads the list at once, so rows a test wants in the first list are
 * inserted before it is built. A test then types, leaves the key, saves or deletes, and compares
 * the view, the message boxes and the stored rows. Answers are queued before the call that shows
 * the box.
 */
#include "masters/departments/MarginClasses.h"
#include "masters/departments/VatRates.h"
#include "masters/frame/MasterController.h"
#include "masters/codetables/ServiceCodeTables.h"
#include "state/Setup.h"
#include "masters/frame/FakeMasterView.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using namespace talvero;
using masters::MasterController;
using masters::MasterTableSpec;
using masters::SaveOutcome;

namespace {

// The key is index 0 in these windows and the description has its own index in the spec; the
// remaining fields come from the spec's list. Being a set, it takes a repeated index once.
std::set<int> FieldsOf(const MasterTableSpec& spec)
{
    std::set<int> fields{0, spec.description.index};
    for (const masters::MasterField& field : spec.fields)
        fields.insert(field.index);
    return fields;
}

// An open master window over the test's database.
struct Window {
    explicit Window(const MasterTableSpec& spec) : view(FieldsOf(spec)), controller(spec, view) { controller.load(); }

    void type(int index, const QString& text)
    {
        // The text is stored before the controller is told, so that a read of the field during
        // fieldChanged finds the new text.
        view.setFieldText(index, text);
        controller.fieldChanged(index);
    }
    // Types a key, leaves the field, types the description (and further fields by index).
    void enter(const QString& key, const QString& description, const std::map<int, QString>& further = {})
    {
        type(0, key);
        // The key is left before the description is typed, because leaving it can load a row or
        // empty the other fields and would overwrite text typed earlier.
        controller.keyLeft();
        type(controller.spec().description.index, description);
        for (const auto& [index, text] : further)
            type(index, text);
    }
    QString description() const { return view.fieldText(controller.spec().description.index); }

    // Declared before the controller, which is built on it: members are constructed in this order
    // and destroyed in reverse, so the view outlives its user.
    test::FakeMasterView view;
    MasterController controller;
};

class MasterControllerTest : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        // Several tests count the rows of a whole table or compare the complete list, so leftover
        // rows in these tables would break them.
        for (const char* table : {"ALLINEAMENTO", "EMISSIONE", "ERRORI", "IVA", "TPREZZI", "STATI", "LOTTI", "COLORI"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(table)));
    }
    void TearDown() override { ui.verify(); }
    // Boxes are numbered from 0 over the whole test, not per call; loops therefore use size() - 1
    // to reach the latest one.
    QString boxText(size_t n) { return ui->boxes().at(n).text; }
    long rows(const QString& sql) { return shop.scalar(sql).toLong(); }
    test::ScriptedUiScope ui;
};

// The three service tables differ only in their rows of the instance table.
struct KeyCase {
    const char* name;
    // A function rather than a spec, so the table is fetched when the test runs and not while the
    // parameter list is being built.
    const MasterTableSpec& (*spec)();
    const char* table;
    // 1 where the key is compared as a number and 03 finds the row of 3; 2 where it is compared as
    // text and both rows exist.
    long rowsFor3And03;
};

class KeyKinds : public MasterControllerTest, public ::testing::WithParamInterface<KeyCase> {};

// Saves 3 and then 03. In ALLINEAMENTO the second save changes the first row and one row remains;
// in the tables with a text key it inserts a second one.
TEST_P(KeyKinds, ThreeAndZeroThreeNameOneRowOnlyWhenTheKeyIsANumber)
{
    const KeyCase& c = GetParam();
    Window w(c.spec());
    w.enter(QStringLiteral("3"), QStringLiteral("tre"));
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    w.enter(QStringLiteral("03"), QStringLiteral("zero tre"));
    // Checked before the second save, since a save that succeeds empties the fields. Leaving the
    // key has already looked for the row, and the caption shows the result.
    EXPECT_EQ(w.view.saveCaption, c.rowsFor3And03 == 1 ? QStringLiteral("&Modifica") : QStringLiteral("&Inserisci"));
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromUtf8(c.table))), c.rowsFor3And03);
    EXPECT_EQ(w.view.rows.size(), size_t(c.rowsFor3And03));
    EXPECT_FALSE(w.controller.dataChanged());
    EXPECT_TRUE(w.view.fieldText(0).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Instances, KeyKinds,
                         ::testing::Values(KeyCase{"ALLINEA", service::AlignmentTable, "ALLINEAMENTO", 1},
                                           KeyCase{"EMISSIONE", service::OutputKindTable, "EMISSIONE", 2},
                                           KeyCase{"ERRORI", service::ErrorTextsTable, "ERRORI", 2},
                                           KeyCase{"STATI", service::StatesTable, "STATI", 2},
                                           KeyCase{"LOTTI", service::LotsTable, "LOTTI", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MasterControllerTest, OutputKindsListByDescriptionAndANullDescriptionListsEmpty)
{
    // The codes run against the order of the descriptions, so a list sorted by code would fail:
    // Null comes first, then ALFA, BETA and ZETA, giving 2, 3, 4, 1.
    db().execute(QStringLiteral("INSERT INTO EMISSIONE VALUES ('1','ZETA'),('2',NULL),('3','ALFA'),('4','BETA')"));
    Window w(service::OutputKindTable());
    EXPECT_EQ(w.view.headers, QStringList({QStringLiteral("Codice"), QStringLiteral("Descrizione")}));
    EXPECT_EQ(w.view.keys(),
              QStringList({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("1")}));
    EXPECT_EQ(w.view.rows.at(0).at(1), QString());
    // The row with the Null description loads with an empty description.
    w.controller.listClicked(QStringLiteral("2"));
    EXPECT_EQ(w.view.saveCaption, QStringLiteral("&Modifica"));
    EXPECT_TRUE(w.description().isEmpty());
    // A loaded row can be deleted at once, while saving stays disabled because nothing has been
    // edited yet.
    EXPECT_TRUE(w.view.deleteEnabled);
    EXPECT_FALSE(w.view.saveEnabled);
}

TEST_F(MasterControllerTest, AFailedSaveShowsItsBoxAndKeepsWhatWasTyped)
{
    // A refused statement: two output kinds may not share a description here.
    db().execute(QStringLiteral("INSERT INTO EMISSIONE VALUES ('1','STAMPA')"));
    // Code 7 is new, so the save tries an insert, and the index rejects it because row 1 already
    // holds STAMPA. This gives a database error rather than a refusal by the controller's own
    // field checks.
    db().execute(QStringLiteral("CREATE UNIQUE INDEX ONE_DESTES ON EMISSIONE (DESTES)"));
    Window w(service::OutputKindTable());
    w.enter(QStringLiteral("7"), QStringLiteral("STAMPA"));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(w.controller.save(), SaveOutcome::Failed);
    EXPECT_TRUE(boxText(0).startsWith(QStringLiteral("SaveData_Error Nr.: -2147217900 Le modifiche richieste")))
        << qPrintable(boxText(0));
    EXPECT_EQ(ui->beeps(), 1);
    EXPECT_EQ(w.view.fieldText(0), QStringLiteral("7"));
    EXPECT_EQ(w.description(), QStringLiteral("STAMPA"));
    // The flag has to survive the failure, or leaving the window afterwards would drop the typed
    // text without asking.
    EXPECT_TRUE(w.controller.dataChanged());
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM EMISSIONE")), 1);
}

// The rate "quattro" is no number, so the save fails with error 13 and writes no row. The same
// input runs through the standard spec and through a copy that differs in its error form.
TEST_F(MasterControllerTest, APositiveErrorNumberStandsAfterTwoBlanksUnlessTheWindowWritesItPlain)
{
    MasterTableSpec plain = masters::VatRatesTable();
    plain.messages.errorForm = common::ErrorNumberForm::Plain;
    // The cast gives both list elements the type const MasterTableSpec*; with &plain as it is, the
    // element type of the braced list could not be deduced.
    for (const MasterTableSpec* spec : {&masters::VatRatesTable(), static_cast<const MasterTableSpec*>(&plain)}) {
        Window w(*spec);
        w.enter(QStringLiteral("5"), QStringLiteral("Ridotta"), {{2, QStringLiteral("quattro")}});
        ui->answer(ui::mb::OK);
        EXPECT_EQ(w.controller.save(), SaveOutcome::Failed);
        EXPECT_EQ(w.view.fieldText(2), QStringLiteral("quattro"));
    }
    // Box 0 belongs to the standard spec and has two blanks before 13, box 1 to the plain one with
    // a single blank. A negative number, as in the failed insert of an output kind, has its minus
    // sign where the second blank stands.
    EXPECT_TRUE(boxText(0).startsWith(QStringLiteral("SaveData_Error Nr.:  13 "))) << qPrintable(boxText(0));
    EXPECT_TRUE(boxText(1).startsWith(QStringLiteral("SaveData_Error Nr.: 13 "))) << qPrintable(boxText(1));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM IVA")), 0);
}

TEST_F(MasterControllerTest, LeavingWithASaveThatIsRefusedKeepsTheWindowOpen)
{
    Window w(service::AlignmentTable());
    w.enter(QStringLiteral("4"), QStringLiteral("Centrato"));
    // An emptied description makes the save refuse, which is what must stop the window from
    // closing.
    w.type(1, QString());
    // The answers are used in order: Yes to the question about leaving, then OK to the message of
    // the refused save.
    ui->answer(ui::mb::Yes).answer(ui::mb::OK);
    w.controller.leave();
    EXPECT_EQ(boxText(0), masters::LeaveQuestion());
    EXPECT_EQ(ui->boxes().at(0).title, QStringLiteral("Conferma"));
    EXPECT_EQ(boxText(1), QStringLiteral("Digitare la descrizione."));
    EXPECT_FALSE(w.view.closed);
    // Still set, so the second leave asks again and can be answered No.
    EXPECT_TRUE(w.controller.dataChanged());
    // Answered No, the window closes without saving.
    ui->answer(ui::mb::No);
    w.controller.leave();
    EXPECT_TRUE(w.view.closed);
}

// Clearing empties the fields but does not reset the changed flag. Leaving therefore still asks,
// and Yes tries to save an empty form, which is refused at the key before the description is
// looked at.
TEST_F(MasterControllerTest, ClearKeepsTheFlagAndLeavingAfterItAsks)
{
    Window w(service::AlignmentTable());
    w.enter(QStringLiteral("4"), QStringLiteral("Centrato"));
    w.controller.clear();
    EXPECT_TRUE(w.view.fieldText(0).isEmpty());
    EXPECT_TRUE(w.description().isEmpty());
    EXPECT_FALSE(w.view.saveEnabled);
    EXPECT_TRUE(w.controller.dataChanged());
    ui->answer(ui::mb::Yes).answer(ui::mb::OK);
    w.controller.leave();
    EXPECT_EQ(boxText(1), QStringLiteral("Digitare il codice allineamento."));
    EXPECT_FALSE(w.view.closed);
}

// Filling the fields from the list counts as a change in the alignment window but not in the error
// texts window, so the same click leaves the flag set in one and unset in the other.
TEST_F(MasterControllerTest, AListClickSetsTheFlagOnlyWhereChangesOfTheFieldsDo)
{
    db().execute(QStringLiteral("INSERT INTO ALLINEAMENTO VALUES (1,'Sinistra')"));
    db().execute(QStringLiteral("INSERT INTO ERRORI VALUES ('1','Errore uno')"));
    Window align(service::AlignmentTable());
    align.controller.listClicked(QStringLiteral("1"));
    EXPECT_EQ(align.description(), QStringLiteral("Sinistra"));
    EXPECT_TRUE(align.controller.dataChanged());
    Window errors(service::ErrorTextsTable());
    errors.controller.listClicked(QStringLiteral("1"));
    EXPECT_EQ(errors.description(), QStringLiteral("Errore uno"));
    EXPECT_FALSE(errors.controller.dataChanged());
    errors.controller.keyLeft();  // leaving the key field with a code sets it
    EXPECT_TRUE(errors.controller.dataChanged());
}

TEST_F(MasterControllerTest, TheSaveIsDecidedByTheTableNotByTheCaption)
{
    Window w(service::AlignmentTable());
    w.enter(QStringLiteral("8"), QStringLiteral("Nuovo"));
    EXPECT_EQ(w.view.saveCaption, QStringLiteral("&Inserisci"));
    // Written past the controller after the key was left, so the caption still says insert
    // although row 8 now exists. The save must look again and update; the single row with "Nuovo"
    // shows that it did.
    db().execute(QStringLiteral("INSERT INTO ALLINEAMENTO VALUES (8,'Da un altro posto')"));
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ALLINEAMENTO WHERE CODICE = 8")), 1);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESCOD FROM ALLINEAMENTO WHERE CODICE = 8")).toString(),
              QStringLiteral("Nuovo"));
}

TEST_F(MasterControllerTest, DeleteAsksAndEmptiesTheFieldsWhateverTheAnswer)
{
    db().execute(QStringLiteral("INSERT INTO ERRORI VALUES ('12','Carta finita')"));
    Window w(service::ErrorTextsTable());
    // No comes first because it leaves the row in place for the second pass; after Yes there would
    // be nothing left to click.
    for (int answer : {ui::mb::No, ui::mb::Yes}) {
        w.controller.listClicked(QStringLiteral("12"));
        ui->answer(answer);
        w.controller.remove();
        EXPECT_EQ(boxText(ui->boxes().size() - 1), QStringLiteral("Confermare la cancellazione dell'errore ?"));
        EXPECT_TRUE(w.view.fieldText(0).isEmpty());
        EXPECT_TRUE(w.description().isEmpty());
        EXPECT_FALSE(w.controller.dataChanged());
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ERRORI")), answer == ui::mb::Yes ? 0 : 1);
    }
    // The list is loaded again after the deletion, so the removed row is gone from the view as
    // well as from the table.
    EXPECT_TRUE(w.view.rows.empty());
}

TEST_F(MasterControllerTest, TextsAreCutToTheColumnAndKeepTheirApostrophesAndLineBreaks)
{
    Window w(service::ErrorTextsTable());
    // 22 characters, counting the apostrophe and the two of the line break, followed by 120 x,
    // make 142. The stored text is the first 100, that is the 22 and 78 x.
    const QString text = QStringLiteral("L'etichetta\r\nè finita ") + QString(120, QLatin1Char('x'));
    w.enter(QStringLiteral("1"), text);
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT TERRORE FROM ERRORI")).toString(), text.left(100));
}

// With an empty key the selection is empty and the report is not narrowed. With 3 typed it names
// that key, in quotes because the column holds text. The key need not have been left first.
TEST_F(MasterControllerTest, PrintPassesTheSelectionOfTheKeyShown)
{
    settings::setup().CartellaRapporti = QStringLiteral("C:\\RAPPORTI");
    Window w(service::OutputKindTable());
    w.controller.print();
    // The view records title, selection and file in this order; the file is the configured folder
    // joined to the report's name with a backslash.
    EXPECT_EQ(w.view.printed,
              QStringList({QStringLiteral("Tabella output di emissione"), QString(),
                           QStringLiteral("C:\\RAPPORTI\\EMISSIO.RPT")}));
    w.type(0, QStringLiteral("3"));
    w.controller.print();
    EXPECT_EQ(w.view.printed.at(1), QStringLiteral("{Emissione.TIPTES} = '3'"));
}

TEST_F(MasterControllerTest, APriceTypeKeyLeftEmptiesWhatWasTypedBeforeAndTheKindIsRequired)
{
    // The calculation kind is Null, so loading this row leaves field 2 empty and the first save
    // has something to refuse.
    db().execute(QStringLiteral("INSERT INTO TPREZZI VALUES ('1','Al kg',NULL)"));
    Window w(service::PriceTypesTable());
    w.type(1, QStringLiteral("Scritto prima"));
    w.type(2, QStringLiteral("PZ"));
    // Key 9 has no row, yet leaving it empties description and kind, so texts typed for one key
    // cannot end up under another.
    w.type(0, QStringLiteral("9"));
    w.controller.keyLeft();
    EXPECT_TRUE(w.description().isEmpty());
    EXPECT_TRUE(w.view.fieldText(2).isEmpty());
    w.type(0, QStringLiteral("1"));
    w.controller.keyLeft();
    EXPECT_EQ(w.description(), QStringLiteral("Al kg"));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(w.controller.save(), SaveOutcome::Refused);
    EXPECT_EQ(boxText(0), QStringLiteral("Digitare il tipo di calcolo."));
    // The apostrophe also checks that a further field, not just the key or description, reaches
    // the table unchanged.
    w.type(2, QStringLiteral("l'etto"));
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT TIPOC FROM TPREZZI WHERE CODPRE = '1'")).toString(),
              QStringLiteral("l'etto"));
}

// An unescaped apostrophe would end an SQL text literal early. The key passes through the insert,
// the lookup behind the list click and the delete, so a slip in one of the three shows here.
TEST_F(MasterControllerTest, AStateCodeWithAnApostropheIsStoredFoundAndDeleted)
{
    Window w(service::StatesTable());
    w.enter(QStringLiteral("a'b"), QStringLiteral("Con apostrofo"));
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    w.controller.listClicked(QStringLiteral("a'b"));
    EXPECT_EQ(w.description(), QStringLiteral("Con apostrofo"));
    ui->answer(ui::mb::Yes);
    w.controller.remove();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM STATI")), 0);
}

TEST_F(MasterControllerTest, TheScaleTypesAreShownAndPrintedOnly)
{
    // SetUp does not empty this table, so the test does it before inserting its own rows, out of
    // order to show that the list is sorted.
    db().execute(QStringLiteral("DELETE FROM TIPOBILANCIA"));
    db().execute(QStringLiteral("INSERT INTO TIPOBILANCIA (CODICE, DESCOD) VALUES ('106','Rx5'),('101','Tova W6-1'),"
                                "('104','Tova Dvo')"));
    Window w(service::ScaleTypesTable());
    ASSERT_EQ(w.view.keys(), QStringList({"101", "104", "106"}));
    w.type(0, QStringLiteral("104"));
    w.controller.keyLeft();
    EXPECT_EQ(w.description(), QStringLiteral("Tova Dvo"));
    // The caption still follows the row that was found, even though this window keeps both buttons
    // disabled.
    EXPECT_EQ(w.view.saveCaption, QStringLiteral("&Modifica"));
    EXPECT_FALSE(w.view.saveEnabled);
    EXPECT_FALSE(w.view.deleteEnabled);
    w.type(0, QStringLiteral("1'0"));  // no row, no error
    w.controller.keyLeft();
    EXPECT_TRUE(w.description().isEmpty());
    // The controller itself refuses, so the table stays protected even if save is called despite
    // the disabled button.
    EXPECT_EQ(w.controller.save(), SaveOutcome::Refused);
    w.controller.listClicked(QStringLiteral("101"));
    EXPECT_FALSE(w.controller.dataChanged());
    w.controller.leave();  // no question
    EXPECT_TRUE(w.view.closed);
}

// Ticking the flag alone does not mark the window as changed, but its value is still stored with
// the next save and comes back when the row is loaded.
TEST_F(MasterControllerTest, AMarginClassKeepsItsFlagAndTickingIsNoEdit)
{
    Window w(masters::MarginClassesTable());
    w.type(masters::kEnabledField, QStringLiteral("1"));
    EXPECT_FALSE(w.controller.dataChanged());
    w.enter(QStringLiteral("1"), QStringLiteral("Verde"));
    w.type(masters::kEnabledField, QStringLiteral("1"));
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    // The keys are text, so 01 is a second row and sorts before 1. Its flag is not ticked here,
    // and NO in the list shows that the tick given to 1 did not carry over.
    w.enter(QStringLiteral("01"), QStringLiteral("Rosso"));
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    EXPECT_EQ(w.view.rows, (std::vector<QStringList>{{"01", "Rosso", "NO"}, {"1", "Verde", "SI"}}));
    w.controller.listClicked(QStringLiteral("1"));
    EXPECT_EQ(w.view.fieldText(masters::kEnabledField), QStringLiteral("1"));
}

// The VAT rates window.

TEST_F(MasterControllerTest, VatCodesAboveFifteenAreRefusedOnLeavingTheKey)
{
    Window w(masters::VatRatesTable());
    // Both ends of the accepted range, 0 and 15, pass without a box and without moving the focus;
    // 16 is the first code refused.
    for (const char* key : {"0", "15"}) {
        w.type(0, QString::fromUtf8(key));
        w.controller.keyLeft();
    }
    EXPECT_EQ(w.view.keyFocused, 0);
    ui->answer(ui::mb::OK);
    w.type(0, QStringLiteral("16"));
    w.controller.keyLeft();
    EXPECT_EQ(boxText(0), QStringLiteral("Massimo 15 aliquote"));
    EXPECT_EQ(ui->boxes().at(0).icon, ui::mb::Critical);
    EXPECT_EQ(ui->boxes().at(0).title, QStringLiteral("Messaggio di servizio"));
    // The refusal sends the user back to the key field, once for the one bad code.
    EXPECT_EQ(w.view.keyFocused, 1);
}

// The comma form typed by the user must become a real number and return unchanged: "4,5" is stored
// as 4.5, listed as "4,5 %" and loaded as "4,5". The description of 50 characters is cut to 20.
TEST_F(MasterControllerTest, VatRateIsStoredAsItsNumberAndListedInTheWorkstationsForm)
{
    Window w(masters::VatRatesTable());
    w.enter(QStringLiteral("2"), QString(50, QLatin1Char('R')), {{2, QStringLiteral("4,5")}});
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    EXPECT_DOUBLE_EQ(shop.scalar(QStringLiteral("SELECT PERIVA FROM IVA WHERE CODIVA = 2")).toDouble(), 4.5);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESIVA FROM IVA")).toString(), QString(20, QLatin1Char('R')));
    // An assertion that stops the test, because the next check reads row 0.
    ASSERT_EQ(w.view.rows.size(), 1u);
    EXPECT_EQ(w.view.rows.at(0),
              QStringList({QStringLiteral("2"), QString(20, QLatin1Char('R')), QStringLiteral("4,5 %")}));
    // Loading the row gives the rate back in the same form; a save then updates it.
    w.controller.listClicked(QStringLiteral("2"));
    EXPECT_EQ(w.view.fieldText(2), QStringLiteral("4,5"));
    w.type(2, QStringLiteral("22"));
    EXPECT_EQ(w.controller.save(), SaveOutcome::Done);
    EXPECT_DOUBLE_EQ(shop.scalar(QStringLiteral("SELECT PERIVA FROM IVA WHERE CODIVA = 2")).toDouble(), 22);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM IVA")), 1);
}

TEST_F(MasterControllerTest, VatSaveAsksForEachMissingFieldInTurn)
{
    Window w(masters::VatRatesTable());
    // Each case gets one field further than the one before: no key, then a description of a single
    // blank, which counts as missing, then no rate. Field 2 is never typed, so the first two also
    // show that the rate is checked last.
    const struct {
        const char* key;
        const char* description;
        const char* message;
    } cases[] = {{"", "Ordinaria", "Digitare il codice dell'aliquota IVA."},
                 {"1", " ", "Digitare la descrizione dell'aliquota IVA."},
                 {"1", "Ordinaria", "Digitare la percentuale dell'alliquota IVA."}};
    for (const auto& c : cases) {
        w.type(0, QString::fromUtf8(c.key));
        w.type(1, QString::fromUtf8(c.description));
        ui->answer(ui::mb::OK);
        EXPECT_EQ(w.controller.save(), SaveOutcome::Refused);
        EXPECT_EQ(boxText(ui->boxes().size() - 1), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM IVA")), 0);
}

TEST_F(MasterControllerTest, AVatRowWithNullCellsStillLists)
{
    db().execute(QStringLiteral("INSERT INTO IVA VALUES (1,NULL,NULL),(2,'Ordinaria',22)"));
    Window w(masters::VatRatesTable());
    ASSERT_EQ(w.view.rows.size(), 2u);
    // A Null rate lists as an empty cell without the percent sign, unlike the 22 of the second
    // row.
    EXPECT_EQ(w.view.rows.at(0), QStringList({QStringLiteral("1"), QString(), QString()}));
    EXPECT_EQ(w.view.rows.at(1).at(2), QStringLiteral("22 %"));
}

}  // namespace
