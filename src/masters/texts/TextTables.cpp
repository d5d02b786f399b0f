#include "masters/texts/TextTables.h"

#include "db/FlagRule.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/texts/TextSends.h"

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
// number written plain, no selection formula on the print, the save button enabled at opening.
MasterTableSpec TextWindow(const char* caption, const char* table, const char* key, const char* text,
                           const char* missingKey, const char* missingText, const char* deleteQuestion,
                           const char* printTitle, const char* reportFile)
{
    MasterTableSpec s =
        masters::MakeMasterSpec({caption, table, key, db::KeyKind::Text, 2, text, 2, 60, key, missingKey, missingText,
                                 deleteQuestion, printTitle, reportFile, "", ""});
    s.errorForm = common::ErrorNumberForm::Plain;
    s.clearedSave = masters::ClearedSave::FollowsDescription;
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

namespace {

// A refusal of the date texts window: its information box, the save or leave refused.
bool AtMost30(const QString& code, const char* message, int icon)
{
    if (basic::Val(code) <= 30)
        return true;
    ui::MsgBox(QString::fromUtf8(message), ui::mb::OKOnly | icon, QStringLiteral("Messaggio di servizio"));
    return false;
}

}  // namespace

const MasterTableSpec& OperatorsTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s = masters::MakeMasterSpec(
            {"Tabella operatori", "OPER", "CODOPE", db::KeyKind::Number, 2, "DESOPE", 1, 20, "CODOPE",
             "Digitare il codice dell' operatore.", "Digitare la descrizione dell'operatore.",
             "Confermare la cancellazione dell'operatore ?", "Tabella operatori", "\\OPERA.RPT", "", ""});
        s.errorForm = common::ErrorNumberForm::Plain;
        s.listFilter = db::FlagLive();
        s.deleteKind = masters::DeleteKind::Flag2;
        s.deleteWritesDescription = true;
        s.savedFlag = 1;
        // The stored name (a deleted operator's too) follows the number as it is typed.
        s.keyLeaveLooksUp = false;
        s.keyTypedLookup = [](const QString& key) -> std::optional<QString> {
            const double number = basic::Val(key);
            if (number <= 0)
                return std::nullopt;
            return lookups::GetDesOpe(int16_t(number));
        };
        s.boxes.click = masters::ClickErrorBox::Debug;
        s.transmit = SendOperators;
        return s;
    }();
    return spec;
}

const MasterTableSpec& DateTextsTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s = masters::MakeMasterSpec(
            {"Gestione testi date", "DATETXT", "CODDESC", db::KeyKind::Number, 2, "DESCRIZIONE", 1, 30, "CODDESC",
             "Inserire entrambi i valori", "Inserire entrambi i valori",
             "Confermare la cancellazione del dato selezionato ?", "Lista Testi Date", "\\datetxt.RPT", "", ""});
        s.errorForm = common::ErrorNumberForm::Plain;
        s.columns = {{QStringLiteral("Num."), QStringLiteral("CODDESC"), {}},
                     {QStringLiteral("Testo"), QStringLiteral("DESCRIZIONE"), {}}};
        // Rows read back from the scales or imported hold no FLAG; they are live and are sent.
        s.listFilter = db::FlagLive();
        s.noticeTitle = QStringLiteral("Messaggio di Service");
        s.noticeIcon = ui::mb::Information;
        s.deleteKind = masters::DeleteKind::Flag2;
        s.savedFlag = 1;
        s.boxes = {.showData = QStringLiteral("Carica_Tabella"),
                   .saveData = QStringLiteral("Salva_Dati"),
                   .modifyData = QStringLiteral("Modifica_Dati"),
                   .deleteData = QStringLiteral("Cancella_Dati"),
                   .title = QStringLiteral("Messaggio di servizio")};
        s.refusedSave = masters::RefusedSave::DisablesButton;
        s.keyLeaveMissing = masters::MissingRow::KeepsDescription;
        // An insert stores the text trimmed; an update keeps it as typed.
        s.descriptionStored.insertForm = [](const QString& text) { return text.trimmed(); };
        s.keyLeaveCheck = [](const QString& key) { return AtMost30(key, "Massimo 30 testi data", ui::mb::Critical); };
        s.saveCheck = [](const QString& key) {
            return AtMost30(key, "Il valore del campo numero non puo' essere maggiore di 30", ui::mb::Information);
        };
        s.transmit = SendDateTexts;
        return s;
    }();
    return spec;
}

const MasterTableSpec& LabelFormatsTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s = masters::MakeMasterSpec({"Etichette", "ETICHETTE", "CODETI", db::KeyKind::Text, 10, "DESETI",
                                                     1, 60, "CODETI", "", "", "Volete cancellare il codice ?", "", "",
                                                     "", ""});
        s.errorForm = common::ErrorNumberForm::Plain;
        s.fields = {{2, QStringLiteral("X"), masters::FieldKind::Number, -1, {}, QStringLiteral("0")},
                    {3, QStringLiteral("Y"), masters::FieldKind::Number, -1, {}, QStringLiteral("0")},
                    {4, QStringLiteral("NEAN"), masters::FieldKind::Number, -1, {}, QStringLiteral("0")}};
        s.deleteTitle = QStringLiteral("Messaggio di servizio");
        s.deleteOkCancel = true;
        return s;
    }();
    return spec;
}

const MasterTableSpec& AdvertisingTextsTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s = masters::MakeMasterSpec(
            {"Tabella testi pubblicitari etichetta", "MERCHANDIZING", "CODREP", db::KeyKind::Number, 2, "DESMER", 2,
             100, "CODREP", "Inserire il numero di reparto", "", "Confermare la cancellazione del Testo ?",
             "Lista Codici Testi Pubblicitari", "\\promo.RPT", "", ""});
        s.errorForm = common::ErrorNumberForm::Plain;
        s.keyIndex = 1;
        s.noticeTitle = QStringLiteral("Errore");
        s.noticeIcon = ui::mb::Critical;
        s.keyLeaveLooksUp = false;
        s.keyTypedLookup = [](const QString& key) -> std::optional<QString> { return lookups::GetDesMer(key); };
        s.deleteIcon = 0;
        s.refusedSave = masters::RefusedSave::DisablesButton;
        s.clearedSave = masters::ClearedSave::FollowsDescription;
        s.transmit = SendAdvertisingTexts;
        return s;
    }();
    return spec;
}

}  // namespace talvero::texts
