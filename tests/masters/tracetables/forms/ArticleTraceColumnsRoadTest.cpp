// The traceability columns of an article (PLUCOL) driven as a user drives them over the general
// lot table: titled columns shown, row numbers typed or picked from the list, saved and deleted.
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/tracetables/forms/PLUCOL.h"
#include "masters/tracetables/forms/TraceColumnFields.h"
#include "platform/ui/Ui.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using masters::tracetables::PLUCOL;

// Drives the column window through typed keys and clicks, then compares the raw PLUTRC row with
// the expected text. TRCDIR holds ten two-digit row numbers, so column k owns digits 2k-1 and 2k,
// while its field is Msk1[k + 1] and its text label is Label2[k - 1]. The constructor empties RTRC
// and PLUTRC, so a test sees only the rows it adds. Those rows must go in before open(), because
// the window reads titles and stored numbers while it is built. Box answers are queued before
// exec, in the order the boxes appear.
class ArticleTraceColumnsRoad : public ShopDatabaseTest {
protected:
    ArticleTraceColumnsRoad()
    {
        UseUpgradedSchema(shop);
        db().execute(QStringLiteral("DELETE FROM RTRC"));
        db().execute(QStringLiteral("DELETE FROM PLUTRC"));
    }
    // Row 0 of the general lot table titles columns 1, 2 and 5; rows 1 to 3 hold their texts.
    void titledColumns()
    {
        // The closed row 3 (STATUS 10) and the row of department 4 are there to be left out of the
        // pick list, which leaves 1, 2 and 12. Row 12 also tests the order: sorted as text the
        // list would read 1, 12, 2.
        db().execute(QStringLiteral(
            "INSERT INTO RTRC (CODREP, CODGM, RIGA, STATUS, RIGA1, RIGA2, RIGA5) VALUES "
            "(0, 0, 0, 0, 'Origine', 'Macellato in', 'Lotto'), (0, 0, 1, 0, 'ITALIA', 'IT 123', 'L1'), "
            "(0, 0, 2, 0, 'FRANCIA', 'FR 456', 'L2'), (0, 0, 12, 0, 'SPAGNA', 'ES 789', 'L12'), "
            "(0, 0, 3, 10, 'CHIUSO', 'CHIUSO', 'CHIUSO'), (4, 0, 4, 0, 'ALTRO REPARTO', '', '')"));
    }
    // Gives one string per row with its cells joined by a bar. Nothing filters on FLAG, so rows
    // marked as deletions show up too.
    QStringList stored() { return JoinedRows(db().handle(), QStringLiteral("SELECT CODREP, CODPLU, TRCDIR, FLAG FROM PLUTRC")); }
    static std::unique_ptr<PLUCOL> open(const QString& department = QStringLiteral("1"))
    {
        // The article is fixed at 42 and only the department varies. It travels as text, which
        // lets the failure test pass an empty or non-numeric one.
        return std::make_unique<PLUCOL>(
            masters::articles::ArticleContext{department, QStringLiteral("42"), QStringLiteral("MACELLERIA"),
                                              QStringLiteral("BISTECCA")});
    }
    static QList<int> shownColumns(const PLUCOL& w)
    {
        QList<int> out;
        // Asks isHidden and not isVisible because the window may not be on screen yet: Qt reports
        // each child of an unshown window as not visible, while isHidden tells only of fields
        // hidden on purpose.
        for (int k = 1; k <= 10; ++k)
            if (!w.columns->Msk1[k + 1]->isHidden())
                out << k;
        return out;
    }
};

// Follows three ways a number enters a field: typed with a known row, picked from the list, and
// typed with a closed row. The save then joins them into one TRCDIR.
TEST_F(ArticleTraceColumnsRoad, TitledColumnsTakeTypedAndPickedRows)
{
    titledColumns();
    const auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tracciabilità diretta MACELLERIA BISTECCA"));
    EXPECT_EQ(shownColumns(*w), (QList<int>{1, 2, 5}));
    EXPECT_EQ(w->columns->Label1[6]->text(), QStringLiteral("Lotto"));
    EXPECT_TRUE(w->Command1[2]->isHidden());
    auto& c = *w->columns;
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.exec(*w, [&](QWidget&) {
        // The label fills while the number is being typed, before the field loses the focus.
        Type(*c.Msk1[2], QStringLiteral("1"));
        EXPECT_EQ(c.Label2[0]->text(), QStringLiteral("ITALIA"));
        Tab();
        // ColonnaCorrente holds the field's index, not the column number: column 2 gives 3. The
        // list is refilled for that column, which is why its text below is ES 789.
        EXPECT_EQ(c.ColonnaCorrente, 3);
        ASSERT_EQ(c.ListView1->topLevelItemCount(), 3);  // rows above 0 still open, in order
        EXPECT_EQ(c.ListView1->topLevelItem(2)->text(1), QStringLiteral("ES 789"));
        // Item 1 is the second open row, number 2, and the pick lands in the field that has the
        // focus.
        ClickRow(*c.ListView1, 1);
        EXPECT_EQ(c.Msk1[3]->Text(), QStringLiteral("2"));
        EXPECT_EQ(c.Label2[1]->text(), QStringLiteral("FR 456"));
        Tab();
        Type(*c.Msk1[6], QStringLiteral("3"));  // a closed row: accepted, its text stays empty
        EXPECT_EQ(c.Label2[4]->text(), QString());
        SaveScreen(*w, QStringLiteral("PLUCOL-picked"));
        Click(*w->Command1[0]);
        // A successful save rewrites the typed 1 with its two stored digits.
        EXPECT_EQ(c.Msk1[2]->Text(), QStringLiteral("01"));
        Click(*w->Command1[4]);
    });
    EXPECT_EQ(road.boxes.value(0), QStringLiteral("Messaggio di servizio|Informazioni inserite"));
    // Columns 1, 2 and 5 give 01, 02 and 03, and the rest are 00: 01 02 00 00 03 followed by five
    // pairs of zeros. FLAG 1 marks the row as waiting to be sent.
    EXPECT_EQ(stored(), QStringList{"1|42|01020000030000000000|1"});
}

// A column without a title is hidden but still loaded, so a save must carry its number through.
TEST_F(ArticleTraceColumnsRoad, HiddenEntriesComeBackUnchangedUntilTheFieldsAreEmptied)
{
    titledColumns();
    // The live row has 09 in column 10, which no title shows. The row of nines is marked as a
    // deletion and must not be the one loaded.
    db().execute(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES "
                                "(1, 42, '01000000000000000009', 0), (1, 42, '99999999999999999999', 2)"));
    const auto w = open();
    EXPECT_EQ(w->columns->Msk1[2]->Text(), QStringLiteral("01"));
    EXPECT_EQ(w->columns->Msk1[11]->Text(), QStringLiteral("09"));
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.exec(*w, [&](QWidget&) {
        Retype(*w->columns->Msk1[3], QStringLiteral("7"));
        Click(*w->Command1[0]);
        // Only column 2 changed, to 07, although the lot table has no row 7. The save also
        // replaced both earlier rows of the article with a single one.
        EXPECT_EQ(stored(), QStringList{"1|42|01070000000000000009|1"});
        // Emptying reaches the hidden fields as well, so the next save turns the 09 of column 10
        // into 00.
        Click(*w->Command1[3]);  // "A&nnulla"
        Click(*w->Command1[0]);
        Click(*w->Command1[4]);
    });
    EXPECT_EQ(stored(), QStringList{"1|42|00000000000000000000|1"});
}

// Deleting asks first and then marks the row with FLAG 2, leaving its digits in place.
TEST_F(ArticleTraceColumnsRoad, DeleteMarksTheRowAndCancelTouchesNothing)
{
    titledColumns();
    db().execute(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 42, '01020000000000000000', 0)"));
    const auto w = open();
    TypedRoad road;
    // Answers are used in turn: the first click on delete meets Cancel, the second meets OK.
    road.answer(ui::mb::Cancel, QStringLiteral("Siete sicuri di voler cancellare i dati di tracciabilità"));
    road.answer(ui::mb::OK, QStringLiteral("cancellare"));
    road.exec(*w, [&](QWidget&) {
        Click(*w->Command1[1]);
        // Cancel still empties the fields on screen; only the stored row is left alone.
        EXPECT_EQ(w->columns->Msk1[2]->Text(), QString());
        EXPECT_EQ(stored(), QStringList{"1|42|01020000000000000000|0"});
        // The fields are empty by now, so the deletion has to find its row by the article and not
        // by what is shown.
        Click(*w->Command1[1]);
        Click(*w->Command1[4]);
    });
    // Two questions and nothing more: a successful deletion shows no closing message.
    EXPECT_EQ(road.boxes.size(), 2);
    EXPECT_EQ(stored(), QStringList{"1|42|01020000000000000000|2"});
    EXPECT_EQ(open()->columns->Msk1[2]->Text(), QString());  // a row waiting as a deletion loads nothing
}

// A save that fails must leave the old row as it was, even though a successful one replaces it.
TEST_F(ArticleTraceColumnsRoad, FailedSavesWriteNothingAndKeepTheOldRow)
{
    titledColumns();
    db().execute(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 42, '01000000000000000000', 0)"));
    // The trigger refuses the insert itself, so any removal of the old row made earlier in the
    // same save must not last.
    RawExecUnchecked(db().handle(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PLUTRC BEGIN SELECT "
                                                   "RAISE(ABORT, 'rifiutato'); END"));
    const QString failure = QStringLiteral("Errore|E' accaduto un'errore durante il salvataggio delle informazioni");
    // Covers an ordinary department, an empty one and one that is not a number. Each must end in
    // the same message with the row of department 1 untouched.
    for (const QString& department : {QStringLiteral("1"), QString(), QStringLiteral("1 OR 1=1")}) {
        SCOPED_TRACE(department.toStdString());
        const auto w = open(department);
        TypedRoad road;
        road.answer(ui::mb::OK, QStringLiteral("salvataggio"));
        road.exec(*w, [&](QWidget&) {
            Retype(*w->columns->Msk1[3], QStringLiteral("2"));
            Click(*w->Command1[0]);
            // The typed 2 has not become 02, since the padding follows only a successful save, and
            // the user can try again without retyping.
            EXPECT_EQ(w->columns->Msk1[3]->Text(), QStringLiteral("2"));
            Click(*w->Command1[4]);
        });
        EXPECT_EQ(road.boxes.value(0), failure);
        EXPECT_EQ(stored(), QStringList{"1|42|01000000000000000000|0"});
    }
}

// With RTRC empty no column has a title. Saving still inserts a row: ten columns of two digits
// each make the twenty zeros.
TEST_F(ArticleTraceColumnsRoad, WithNoTitlesAllIsHiddenAndASaveWritesTwentyZeros)
{
    const auto w = open();
    EXPECT_TRUE(shownColumns(*w).isEmpty());
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.exec(*w, [&](QWidget&) {
        SaveScreen(*w, QStringLiteral("PLUCOL-untitled"));
        Click(*w->Command1[0]);
        Click(*w->Command1[4]);
    });
    EXPECT_EQ(stored(), QStringList{"1|42|00000000000000000000|1"});
}

}  // namespace
}  // namespace talvero::test
