#include "masters/texts/TextTables.h"

#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

namespace talvero::texts {

using masters::MasterTableSpec;

namespace {

bool SixteenTexts(const QString& code)
{
    if (basic::Val(code) <= 15)
        return true;
    ui::MsgBox(QStringLiteral("Massimo 16 testi"), ui::mb::OKOnly | ui::mb::Critical,
               QStringLiteral("Messaggio di servizio"));
    return false;
}

// The pattern's text windows: a two-digit text code, the text in Msk1(2) cut to 60, the error
// number written plain, no selection formula on the print.
MasterTableSpec TextWindow(const char* caption, const char* table, const char* key, const char* text,
                           const char* missingKey, const char* missingText, const char* deleteQuestion,
                           const char* printTitle, const char* reportFile)
{
    MasterTableSpec s =
        masters::MakeMasterSpec({caption, table, key, db::KeyKind::Text, 2, text, 2, 60, key, missingKey, missingText,
                                 deleteQuestion, printTitle, reportFile, "", ""});
    s.errorForm = common::ErrorNumberForm::Plain;
    return s;
}

}  // namespace

const MasterTableSpec& CustomerTextsTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s =
            TextWindow("Gestione testi cliente", "COMPANY", "CODCOM", "DESCOM", "Digitare il codice Testo Company.",
                       "Digitare la descrizione del Testo.", "Confermare la cancellazione del codice Testo ?",
                       "Lista Codici Testi Company", "\\company.RPT");
        s.keyLeaveCheck = SixteenTexts;
        return s;
    }();
    return spec;
}

const MasterTableSpec& PromoTextsTable()
{
    static const MasterTableSpec spec =
        TextWindow("Gestione testi promozionali", "PROMO", "CODPRO", "DESPRO", "Digitare il codice testo.",
                   "Digitare la descrizione del testo.", "Confermare la cancellazione del Codice Testo ?",
                   "Lista Codici Testi Promozionali", "\\promo.RPT");
    return spec;
}

}  // namespace talvero::texts
