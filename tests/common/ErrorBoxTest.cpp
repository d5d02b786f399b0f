// Every error form: its text, icon, title and beep, and whether it shows, logs or stays quiet.
#include "common/ErrorBox.h"

#include "db/ErrorMap.h"
#include "platform/basic/BasicError.h"
#include "state/RunMode.h"
#include "state/TransferState.h"
#include "support/ProgramFolder.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiScope.h"
#include "support/SimulatedNetwork.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using common::ErrorBoxForm;

// One row of the table below: the form and error to show, and everything the user or the log
// should then see. When text is nullptr, the buttons, icon and title are not compared.
struct FormCase {
    const char* name;
    // A function and not a finished form, so the form is built inside the running test.
    ErrorBoxForm (*form)();
    long number;
    bool unattended;
    const char* text;  // the box's text; nullptr: no box
    int buttons;
    int icon;
    const char* title;
    int beeps;
    const char* logged;  // the LOG.APP line; nullptr: nothing logged
};

// FormCase takes a plain function, so the chained call needs this wrapper. throughEngine() makes
// the form depend on the run mode: a box when attended, a log line when unattended.
ErrorBoxForm EngineProcedure() { return ErrorBoxForm::ProcedureError().throughEngine(); }

class ErrorBoxFormTest : public ::testing::TestWithParam<FormCase> {
protected:
    // Both values are global and would otherwise carry over into later tests.
    ~ErrorBoxFormTest() override
    {
        mainwin::Unattended = false;
        transfer::CurrentCommand = 0;
    }
    ProgramFolder folder;
    ScriptedUiScope ui;
};

TEST_P(ErrorBoxFormTest, ShowsOrLogsTheErrorInItsForm)
{
    const FormCase& c = GetParam();
    mainwin::Unattended = c.unattended;
    // Set for every case, though only the SilentLogged text contains it, as "COMANDO 288".
    transfer::CurrentCommand = 288;
    // An answer is queued only where a box is expected; the quiet and logged cases must get by
    // without one.
    if (c.text)
        ui->answer(ui::mb::OK);
    // The procedure text is "Proc" and the description "Descrizione" throughout, so the expected
    // texts differ only in what the form puts around and between them, and in the number.
    common::Show(c.form(), QStringLiteral("Proc"), basic::BasicError(c.number, QStringLiteral("Descrizione")));
    EXPECT_EQ(ui->beeps(), c.beeps);
    if (c.text) {
        ASSERT_EQ(ui->boxes().size(), 1u);
        const ui::RecordedBox& box = ui->boxes()[0];
        EXPECT_EQ(box.text, QString::fromLatin1(c.text));
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.title, QString::fromLatin1(c.title));
    } else {
        EXPECT_TRUE(ui->boxes().empty());
    }
    // The log is compared in each case, so a form that shows a box is also proved to log nothing.
    const QStringList log = TransferLogTexts();
    if (c.logged)
        EXPECT_EQ(log, QStringList{QString::fromLatin1(c.logged)});
    else
        EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('|')).toStdString();
}

constexpr int kOK = ui::mb::OKOnly;
constexpr int kAll = ui::mb::AbortRetryIgnore;

// Neighbouring rows often differ in a single property. QuietError is ProcedureError without the
// beep, Failure is Plain with an icon and a title, and Dashed is Failure with " - " before the
// description. ProcedureErrorBlank adds a blank where a sign would stand, so 5 gives "Nr.:  5"
// with two blanks and a negative number has one.
INSTANTIATE_TEST_SUITE_P(
    Forms, ErrorBoxFormTest,
    ::testing::Values(
        FormCase{"ProcedureError", ErrorBoxForm::ProcedureError, 3021, false, "Proc_Error Nr.: 3021 Descrizione", kOK,
                 ui::mb::Exclamation, "Messaggio di Servizio", 1, nullptr},
        FormCase{"ProcedureErrorNegative", ErrorBoxForm::ProcedureError, -2147217900, false,
                 "Proc_Error Nr.: -2147217900 Descrizione", kOK, ui::mb::Exclamation, "Messaggio di Servizio", 1,
                 nullptr},
        FormCase{"ProcedureErrorBlank", ErrorBoxForm::ProcedureErrorBlank, 5, false, "Proc_Error Nr.:  5 Descrizione",
                 kOK, ui::mb::Exclamation, "Messaggio di Servizio", 1, nullptr},
        // The blank stands for the sign: a negative number has none.
        FormCase{"ProcedureErrorBlankNegative", ErrorBoxForm::ProcedureErrorBlank, -2147217900, false,
                 "Proc_Error Nr.: -2147217900 Descrizione", kOK, ui::mb::Exclamation, "Messaggio di Servizio", 1,
                 nullptr},
        FormCase{"QuietError", ErrorBoxForm::QuietError, 3021, false, "Proc_Error Nr.: 3021 Descrizione", kOK,
                 ui::mb::Exclamation, "Messaggio di Servizio", 0, nullptr},
        FormCase{"QuietErrorBlank", ErrorBoxForm::QuietErrorBlank, 0, false, "Proc_Error Nr.:  0 Descrizione", kOK,
                 ui::mb::Exclamation, "Messaggio di Servizio", 0, nullptr},
        FormCase{"Debug", ErrorBoxForm::Debug, 3021, false, "Proc Error: 3021\rDescrizione", kOK, ui::mb::Critical,
                 "DEBUG", 0, nullptr},
        FormCase{"DebugLine", ErrorBoxForm::DebugLine, 3021, false, "Proc Error: 3021 Descrizione", kOK,
                 ui::mb::Critical, "DEBUG", 0, nullptr},
        FormCase{"Plain", ErrorBoxForm::Plain, 3021, false, "Proc3021 Descrizione", kOK, 0, "", 0, nullptr},
        FormCase{"Failure", ErrorBoxForm::Failure, 3021, false, "Proc3021 Descrizione", kOK, ui::mb::Critical,
                 "Errore", 0, nullptr},
        FormCase{"Dashed", ErrorBoxForm::Dashed, 3021, false, "Proc3021 - Descrizione", kOK, ui::mb::Critical,
                 "Errore", 0, nullptr},
        // No number and nothing between the procedure's text and the description.
        FormCase{"Description", ErrorBoxForm::Description, 3021, false, "ProcDescrizione", kOK, ui::mb::Critical,
                 "Errore", 0, nullptr},
        FormCase{"PlainDescription", ErrorBoxForm::PlainDescription, 3021, false, "ProcDescrizione", kOK, 0, "", 0,
                 nullptr},
        FormCase{"PlainErrore", ErrorBoxForm::PlainErrore, -2147217900, false, "Proc Errore:-2147217900 Descrizione",
                 kOK, 0, "", 0, nullptr},
        FormCase{"SystemError", ErrorBoxForm::SystemError, 3021, false, "Proc_Error nr.:3021 Descrizione", kOK,
                 ui::mb::Critical, "Errore di sistema", 0, nullptr},
        FormCase{"EngineAttended", ErrorBoxForm::Engine, 3021, false, "Proc3021 Descrizione", kOK, 0, "", 0, nullptr},
        FormCase{"EngineProcedureAttended", EngineProcedure, 3021, false, "Proc_Error Nr.: 3021 Descrizione", kOK,
                 ui::mb::Exclamation, "Messaggio di Servizio", 1, nullptr},
        // Unattended, the engine's box is a log line, without the beep, whatever ui is installed.
        FormCase{"EngineProcedureUnattended", EngineProcedure, 3021, true, nullptr, kOK, 0, "", 0,
                 "Proc_Error Nr.: 3021 Descrizione"},
        FormCase{"Silent", ErrorBoxForm::Silent, 3021, false, nullptr, kOK, 0, "", 0, nullptr},
        FormCase{"SilentLogged", ErrorBoxForm::SilentLogged, 3021, false, nullptr, kOK, 0, "", 0,
                 "COMANDO 288: ELABORAZIONE INTERROTTA, ERRORE 3021 Descrizione"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each with... or joinedBy call must change its own part of a ready-made form and leave the title
// and the other settings alone.
TEST(ErrorBoxForms, ChangedCopiesKeepTheRestOfTheForm)
{
    ScriptedUiScope ui;
    ui->answer(ui::mb::Retry);
    // Buttons and icon are given together as one value, but the recorded box reports them apart,
    // so its buttons are kAll alone. joinedBy sets the text before the number and the text after
    // it: " err=" replaces " Error: ", and "\r\n" replaces "\r".
    const ErrorBoxForm form =
        ErrorBoxForm::Debug().withButtons(kAll | ui::mb::Critical).joinedBy(QStringLiteral(" err="), QStringLiteral("\r\n"));
    // This overload takes the number and description directly. Show returns the button chosen,
    // which callers need for Abort, Retry and Ignore.
    EXPECT_EQ(common::Show(form, QStringLiteral("Proc()"), 7, QStringLiteral("d")), ui::mb::Retry);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("Proc() err=7\r\nd"));
    EXPECT_EQ(ui->boxes()[0].buttons, kAll);
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("DEBUG"));

    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    // Failure normally joins as "P7 d"; asking for blanks after "Nr.:" switches it to the "_Error
    // Nr.:" wording while its title stays "Errore".
    common::Show(ErrorBoxForm::Failure().withBlanksAfterNr(0), QStringLiteral("P"), 7, QStringLiteral("d"));
    // The count is fixed here: -7 keeps both blanks, unlike ProcedureErrorBlank, which drops one
    // for a negative number.
    common::Show(ErrorBoxForm::QuietError().withBlanksAfterNr(2), QStringLiteral("P"), -7, QStringLiteral("d"));
    EXPECT_EQ(ui->boxes()[1].text, QStringLiteral("P_Error Nr.:7 d"));
    EXPECT_EQ(ui->boxes()[1].title, QStringLiteral("Errore"));
    EXPECT_EQ(ui->boxes()[2].text, QStringLiteral("P_Error Nr.:  -7 d"));
}

// Only ConnectionUnusable may be passed over by a lookup. A missing record, a failing command and
// the number 0 must all be reported as not passed over.
TEST(ErrorBoxForms, LookupPassesOverOnlyTheUnusableConnection)
{
    EXPECT_TRUE(common::PassedOverByLookup(basic::BasicError(db::err::ConnectionUnusable, QString())));
    for (long other : {db::err::NoCurrentRecord, db::err::CommandError, 0L})
        EXPECT_FALSE(common::PassedOverByLookup(basic::BasicError(other, QString()))) << other;
}

}  // namespace
}  // namespace talvero::test
