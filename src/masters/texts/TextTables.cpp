/*
 * Describes the text, operator and label format windows as data for the shared table controller:
 * which table and columns they edit, their messages, and which save, delete, print and send parts
 * they have. Each function builds its spec once and returns a reference to it. Where a window
 * needs behaviour of its own, such as a code limit or a lookup while typing, the spec carries a
 * small hook function.
 */
#include "masters/texts/TextTables.h"

#include "db/FlagRule.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/frame/TableController.h"
#include "masters/texts/TextSends.h"

namespace talvero::texts {

using masters::MasterTableSpec;

namespace {

// Key-leaving hook of the customer texts; false refuses the code after the message box.
bool SixteenTexts(const QString& code)
{
    // Codes count from 0, so 0 to 15 are the sixteen texts and 16 is the first one refused.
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
    // Only what differs between the two windows comes in as a parameter. Parts not named here,
    // such as send and the hooks, keep the defaults of the spec, and a caller can still set them
    // on the returned copy.
    return {
        .caption = caption,
        .table = table,
        .key = {.column = key, .kind = db::KeyKind::Text},
        .description = {.column = text, .index = 2, .width = 60},
        .list = {.order = key},
        .save = masters::SavePart{.cleared = masters::ClearedSave::FollowsDescription},
        .print = {.title = printTitle, .report = reportFile},
        .messages = {.missingKey = missingKey,
                     .missingDescription = missingText,
                     .deleteQuestion = deleteQuestion,
                     .errorForm = common::ErrorNumberForm::Plain},
    };
}

}  // namespace

const MasterTableSpec& CustomerTextsTable()
{
    // The lambda allows the spec to be changed before it becomes const; it runs once, on the first
    // call.
    static const MasterTableSpec spec = [] {
        MasterTableSpec s =
            TextWindow("Gestione testi cliente", "COMPANY", "CODCOM", "DESCOM", "Digitare il codice Testo Company.",
                       "Digitare la descrizione del Testo.", "Confermare la cancellazione del codice Testo ?",
                       "Lista Codici Testi Company", "\\company.RPT");
        // The limit belongs to this window alone, which is why it is set here and not in
        // TextWindow.
        s.hooks.keyLeaving = SixteenTexts;
        return s;
    }();
    return spec;
}

// Shares the layout of the customer texts but sets no hook, so no upper limit on the code is set
// here.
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
    // 30 itself passes, 31 is refused. Both date text hooks use this check, so the limit is
    // changed in one place.
    if (basic::Val(code) <= 30)
        return true;
    // The icon is combined with the button flag, so callers pass an icon value only.
    ui::MsgBox(QString::fromUtf8(message), ui::mb::OKOnly | icon, QStringLiteral("Messaggio di servizio"));
    return false;
}

}  // namespace

// Operators are deleted softly: a save sets FLAG to 1, a delete sets it to 2 and leaves the row in
// place, and the live filter decides what the list shows. The flags also drive the sending, since
// SendOperators counts changed rows before it starts.
const MasterTableSpec& OperatorsTable()
{
    static const MasterTableSpec spec{
        .caption = "Tabella operatori",
        .table = "OPER",
        // The stored name (a deleted operator's too) follows the number as it is typed.
        .key = {.column = "CODOPE", .leave = masters::KeyLeave::LooksNothingUp},
        .description = {.column = "DESOPE", .width = 20},
        .list = {.order = "CODOPE", .filter = db::FlagLive()},
        .save = masters::SavePart{.flag = 1},
        .remove =
            masters::DeletePart{.soft = masters::SoftDelete{.flag = 2, .writes = masters::SoftWrites::Description}},
        .print = {.title = "Tabella operatori", .report = "\\OPERA.RPT"},
        .send = masters::SendsAll(SendOperators),
        .messages = {.missingKey = "Digitare il codice dell' operatore.",
                     .missingDescription = "Digitare la descrizione dell'operatore.",
                     .deleteQuestion = "Confermare la cancellazione dell'operatore ?",
                     .errorForm = common::ErrorNumberForm::Plain,
                     .boxes = {.click = masters::ClickErrorBox::Debug}},
        .hooks = {.keyTyped = [](const QString& key) -> std::optional<QString> {
            // An empty or zero number gives nullopt, so no name is looked up until a positive
            // number has been typed. The lambda spells out its return type because its two returns
            // have different types.
            const double number = basic::Val(key);
            if (number <= 0)
                return std::nullopt;
            return lookups::GetDesOpe(int16_t(number));
        }},
    };
    return spec;
}

// The limit of 30 is checked twice, when the code field is left and again when saving, with a
// different message and icon each time. Deletes are soft here too, with FLAG 2.
const MasterTableSpec& DateTextsTable()
{
    // Rows read back from the scales or imported hold no FLAG; they are live and are sent.
    static const MasterTableSpec spec{
        .caption = "Gestione testi date",
        .table = "DATETXT",
        .key = {.column = "CODDESC", .leave = masters::KeyLeave::LooksUpKeepingTyped},
        // An insert stores the text trimmed; an update keeps it as typed.
        .description = {.column = "DESCRIZIONE",
                        .width = 30,
                        .form = {.insertStored = [](const QString& text) { return text.trimmed(); }}},
        .list = {.order = "CODDESC",
                 .filter = db::FlagLive(),
                 .columns = {{"Num.", "CODDESC"}, {"Testo", "DESCRIZIONE"}}},
        .save = masters::SavePart{.flag = 1, .refused = masters::RefusedSave::DisablesButton},
        .remove = masters::DeletePart{.soft = masters::SoftDelete{.flag = 2}},
        .print = {.title = "Lista Testi Date", .report = "\\datetxt.RPT"},
        .send = masters::SendsAll(SendDateTexts),
        .messages = {.missingKey = "Inserire entrambi i valori",
                     .missingDescription = "Inserire entrambi i valori",
                     .deleteQuestion = "Confermare la cancellazione del dato selezionato ?",
                     .notice = {.title = "Messaggio di Service", .icon = ui::mb::Information},
                     .errorForm = common::ErrorNumberForm::Plain,
                     .boxes = {.showData = "Carica_Tabella",
                               .saveData = "Salva_Dati",
                               .modifyData = "Modifica_Dati",
                               .deleteData = "Cancella_Dati",
                               .title = "Messaggio di servizio"}},
        .hooks = {
            .keyLeaving = [](const QString& key) { return AtMost30(key, "Massimo 30 testi data", ui::mb::Critical); },
            .saving =
                [](masters::TableController& c) {
                    // Reads the code from the controller at the moment of saving, so a code above
                    // 30 is stopped even if the check on leaving the field did not run.
                    return AtMost30(c.keyText(), "Il valore del campo numero non puo' essere maggiore di 30",
                                    ui::mb::Information);
                }},
    };
    return spec;
}

// Besides code and description this window edits three numbers, X, Y and NEAN, in fields 2 to 4.
// They clear to "0" and not to empty text, so a cleared form still holds a number in each. No
// save, print or send part is given, so the spec's defaults apply.
const MasterTableSpec& LabelFormatsTable()
{
    static const MasterTableSpec spec{
        .caption = "Etichette",
        .table = "ETICHETTE",
        .key = {.column = "CODETI", .kind = db::KeyKind::Text},
        .description = {.column = "DESETI", .width = 60},
        .fields = {{.index = 2, .column = "X", .kind = masters::FieldKind::Number, .clearText = "0"},
                   {.index = 3, .column = "Y", .kind = masters::FieldKind::Number, .clearText = "0"},
                   {.index = 4, .column = "NEAN", .kind = masters::FieldKind::Number, .clearText = "0"}},
        .list = {.order = "CODETI"},
        .messages = {.deleteQuestion = "Volete cancellare il codice ?",
                     .question = {.title = "Messaggio di servizio", .buttons = ui::mb::OKCancel},
                     .errorForm = common::ErrorNumberForm::Plain},
    };
    return spec;
}

// The key is a department number, so there is one text per department code. Key and description
// sit at indexes 1 and 2, and the hooks and messages refer to that arrangement through the spec.
const MasterTableSpec& AdvertisingTextsTable()
{
    // Unlike the operators, the typed key goes to the lookup as it is, without a test for a
    // positive number. The label layout window uses the same GetDesMer lookup to describe its
    // advertising text field.
    static const MasterTableSpec spec{
        .caption = "Tabella testi pubblicitari etichetta",
        .table = "MERCHANDIZING",
        .key = {.column = "CODREP", .index = 1, .leave = masters::KeyLeave::LooksNothingUp},
        .description = {.column = "DESMER", .index = 2, .width = 100},
        .list = {.order = "CODREP"},
        .save = masters::SavePart{.refused = masters::RefusedSave::DisablesButton,
                                  .cleared = masters::ClearedSave::FollowsDescription},
        .print = {.title = "Lista Codici Testi Pubblicitari", .report = "\\promo.RPT"},
        .send = masters::SendsAll(SendAdvertisingTexts),
        .messages = {.missingKey = "Inserire il numero di reparto",
                     .deleteQuestion = "Confermare la cancellazione del Testo ?",
                     .notice = {.title = "Errore", .icon = ui::mb::Critical},
                     .question = {.icon = 0},
                     .errorForm = common::ErrorNumberForm::Plain},
        .hooks = {.keyTyped = [](const QString& key) -> std::optional<QString> { return lookups::GetDesMer(key); }},
    };
    return spec;
}

}  // namespace talvero::texts
