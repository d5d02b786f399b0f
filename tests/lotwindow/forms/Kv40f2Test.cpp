// The special lot operations over the lot window's F2: the typed-back code, and what the lot
// window does with the choice.
#include "lotwindow/forms/Kv40f2.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "platform/draw/ConfirmationCode.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lotwindow::KV40;
using lotwindow::Kv40f2;

class Kv40f2Road : public KV40Test {
protected:
    Kv40f2Road()
    {
        previous_ = draw::setFractionSource([] { return 0.0415; });
        settings::setup().PrimaSogliaGiorni = 1;
        settings::setup().SecondaSogliaGiorni = 2;
        columns(3);
        lot(3, 12, 21, 0, 0, "MEZZENA", "L12");
        dialogs.onSpecialOperations = lotwindow::OpenSpecialOperations;
    }
    ~Kv40f2Road() override { draw::setFractionSource(previous_); }

    // F2 on lot 12; in the dialog `act` runs, then the code box when `code` is given (typed, or
    // none: Cancel), then the lot window's box holding `told` is answered.
    void f2(const std::function<void(Kv40f2&)>& act, const QString& told,
            std::optional<std::optional<QString>> code = std::nullopt)
    {
        road.onWindow([&](QWidget& window) { act(static_cast<Kv40f2&>(window)); });
        if (code)
            typeCode(*code);
        road.answer(mb::OK, told);
        drive("3", [&](KV40& w) {
            Retype(*w.Msk1, "12");
            Tab();
            QTest::keyClick(Focused(), Qt::Key_F2);
            Click(*w.Command1[4]);
        });
    }
    // The code box is answered with `typed` (none: Cancel); its prompt and title are kept.
    void typeCode(const std::optional<QString>& typed)
    {
        road.onWindow([this, typed](QWidget& window) {
            auto& box = static_cast<QInputDialog&>(window);
            prompt = box.labelText();  // the box shows each carriage return as a line break
            title = box.windowTitle();
            if (!typed) {
                box.reject();
                return;
            }
            Type(*box.findChild<QLineEdit*>(), *typed);
            Enter();
        });
    }
    QString flagAndStatus() { return value("SELECT FLAG & ' ' & STATUS FROM RTRC WHERE CODREP = 3 AND RIGA = 12"); }

    QString prompt, title;
    ScriptedLotWindowDialogs dialogs;

private:
    draw::FractionSource previous_;
};

TEST_F(Kv40f2Road, DeletionAfterTheCodeTypedBack)
{
    f2([&](Kv40f2& d) {
        EXPECT_EQ(d.windowTitle(), "LOTTO RIGA: 12");
        SaveScreen(d, "Kv40f2");
        Click(*d.EliminaButton);
    }, "Il lotto 12 è stato eliminato manualmente", QString("0042"));
    EXPECT_EQ(prompt, "ATTENZIONE:\n\nIL LOTTO 12 SARA' CANCELLATO!!!\nInserire il codice  0042  per conferma:");
    EXPECT_EQ(title, "ATTENZIONE");
    EXPECT_EQ(flagAndStatus(), "2 4");
}

TEST_F(Kv40f2Road, AnyOtherAnswerCancels)
{
    for (const std::optional<QString>& typed : {std::optional<QString>("42"), std::optional<QString>("0042 "),
                                                std::optional<QString>()}) {
        f2([&](Kv40f2& d) { Click(*d.EliminaButton); }, "Operazione annullata", typed);
        EXPECT_EQ(flagAndStatus(), "0 0") << typed.value_or("Cancel").toStdString();
    }
    f2([&](Kv40f2& d) { Click(*d.AnnullaOperInCorso); }, "Operazione annullata");
}

TEST_F(Kv40f2Road, ExhaustionAfterTheCodeTypedBack)
{
    f2([&](Kv40f2& d) {
        EXPECT_TRUE(d.EsaurisciButton->isEnabled());
        Click(*d.EsaurisciButton);
    }, "Lotto 12 è esaurito\rverrà eliminato fra 2 giorni", QString("0042"));
    EXPECT_EQ(prompt.section('\n', 2, 2), "IL LOTTO 12 SARA' ESAURITO!!!");
    EXPECT_EQ(flagAndStatus().left(1), "1");
}

TEST_F(Kv40f2Road, ExhaustionNotOfferedForAClosedLotOrWithoutThresholds)
{
    Kv40f2 dialog(nullptr);
    dialog.SetNumLotto("12", "21");
    exec("UPDATE RTRC SET STATUS = 4 WHERE SERIALNUMBER = 21");
    ASSERT_TRUE(dialog.Form_Load());
    EXPECT_FALSE(dialog.EsaurisciButton->isEnabled());
    EXPECT_TRUE(dialog.EliminaButton->isEnabled());
    exec("UPDATE RTRC SET STATUS = NULL WHERE SERIALNUMBER = 21");
    ASSERT_TRUE(dialog.Form_Load());
    EXPECT_TRUE(dialog.EsaurisciButton->isEnabled());
    settings::setup().PrimaSogliaGiorni = settings::setup().SecondaSogliaGiorni = 0;
    ASSERT_TRUE(dialog.Form_Load());
    EXPECT_FALSE(dialog.EsaurisciButton->isEnabled());
}

// F2 on a row without a lot (the next free row the window opens on with EAN128, a row typed)
// says so and offers nothing: no row 0 of any department is withdrawn.
TEST_F(Kv40f2Road, ARowWithoutALotOffersNothing)
{
    columns(2);
    for (const auto& [ean128, typed] : {std::pair{1, ""}, std::pair{0, "30"}}) {
        settings::setup().EAN128 = int16_t(ean128);
        road.answer(mb::OK, "Nessun lotto sulla riga");
        drive("3", [&](KV40& w) {
            if (*typed) {
                Retype(*w.Msk1, typed);
                Tab();
            }
            EXPECT_TRUE(w.Command1[1]->isEnabled());
            QTest::keyClick(Focused(), Qt::Key_F2);
            Click(*w.Command1[4]);
        });
        EXPECT_EQ(road.icons.last(), mb::Information);
        EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE RIGA = 0 AND (FLAG <> 0 OR STATUS <> 0)"), "0") << typed;
        EXPECT_EQ(flagAndStatus(), "0 0");
    }
    EXPECT_EQ(road.boxes.last(), "Messaggio di servizio|Nessun lotto sulla riga 30");
}

TEST_F(Kv40f2Road, RowZeroIsNeverShown)
{
    for (const char* row : {"0", ""}) {
        Kv40f2 dialog(nullptr);
        EXPECT_FALSE(dialog.SetNumLotto(row, "21"));
        EXPECT_FALSE(dialog.Form_Load()) << row;
        EXPECT_EQ(dialog.operation(), 0) << row;
    }
}

}  // namespace
}  // namespace talvero::test
