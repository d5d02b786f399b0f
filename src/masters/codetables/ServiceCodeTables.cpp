#include "masters/codetables/ServiceCodeTables.h"

#include "db/FlagRule.h"
#include "platform/basic/Conversions.h"
#include "common/lookups/DescriptionLookups.h"

namespace talvero::service {

using masters::MasterTableSpec;

namespace {

// A service code table: a four-digit code and its description, printed with a selection.
MasterTableSpec Make(const char* caption, const char* table, const char* key, db::KeyKind kind, const char* description,
                     int width, const char* order, const char* missingKey, const char* missingDescription,
                     const char* deleteQuestion, const char* printTitle, const char* reportFile,
                     const char* selectionPrefix)
{
    return masters::MakeMasterSpec({caption, table, key, kind, 4, description, 1, width, order, missingKey,
                                    missingDescription, deleteQuestion, printTitle, reportFile, selectionPrefix, "'"});
}

}  // namespace

const MasterTableSpec& AlignmentTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s = Make("Tabella allineamento testo", "ALLINEAMENTO", "CODICE", db::KeyKind::Number, "DESCOD",
                                 60, "CODICE", "Digitare il codice allineamento.", "Digitare la descrizione.",
                                 "Confermare la cancellazione del codice ?", "Tabella tipo di allineamento",
                                 "\\ALLINEA.RPT", "{Allineamento.CODICE} = '");
        s.emptyKeyLooksUp = false;
        return s;
    }();
    return spec;
}

const MasterTableSpec& OutputKindTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s =
            Make("Tabella output di emissione testo", "EMISSIONE", "TIPTES", db::KeyKind::Text, "DESTES", 20, "DESTES",
                 "Digitare il codice del tipo di emissione.", "Digitare la descrizione del tipo di emissione.",
                 "Confermare la cancellazione del tipo di emissione ?", "Tabella output di emissione", "\\EMISSIO.RPT",
                 "{Emissione.TIPTES} = '");
        s.deleteErrorsPassed = {91, 3420};
        return s;
    }();
    return spec;
}

const MasterTableSpec& ErrorTextsTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s =
            Make("Tabella errori", "ERRORI", "CODERR", db::KeyKind::Text, "TERRORE", 100, "CODERR",
                 "Digitare il codice dell' errore.", "Digitare la descrizione dell'errore.",
                 "Confermare la cancellazione dell'errore ?", "Tabella errori", "\\ERRORI.RPT", "{Errori.CODERR} = '");
        s.descriptionIndex = kErrorTextField;
        s.dataChanged = masters::DataChangedRule::KeyLeave;
        return s;
    }();
    return spec;
}

const MasterTableSpec& PriceTypesTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s =
            Make("Tabella tipo di prezzo", "TPREZZI", "CODPRE", db::KeyKind::Text, "DESPRE", 20, "DESPRE",
                 "Digitare il codice.", "Digitare la descrizione.", "Confermare la cancellazione del codice ?",
                 "Tabella tipi di prezzo", "\\TPREZZI.RPT", "{TPrezzi.CODPRE} = '");
        s.fields = {
            {2, QStringLiteral("TIPOC"), masters::FieldKind::Text, -1, QStringLiteral("Digitare il tipo di calcolo."), {}}};
        s.clearOnKeyLeave = true;
        return s;
    }();
    return spec;
}

const MasterTableSpec& ScaleTypesTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s =
            Make("Tabella tipo di bilancia", "TIPOBILANCIA", "CODICE", db::KeyKind::Text, "DESCOD", -1, "CODICE", "",
                 "", "", "Tabella tipo di bilancia", "\\TIPOBILA.RPT", "{TipoBilancia.CODICE} = '");
        s.keyLength = 6;
        s.readOnly = true;
        return s;
    }();
    return spec;
}

namespace {

// STATI and LOTTI share their texts; the key admits any three characters.
MasterTableSpec StateLike(const char* caption, const char* table, const char* printTitle, const char* reportFile,
                          const char* selectionPrefix)
{
    MasterTableSpec s = Make(caption, table, "CODSTS", db::KeyKind::Text, "DESSTS", 20, "CODSTS",
                             "Digitare il codice dello stato.", "Digitare la descrizione dello stato.",
                             "Confermare la cancellazione dello stato ?", printTitle, reportFile, selectionPrefix);
    s.keyLength = 3;
    s.emptyKeyLooksUp = false;
    return s;
}

}  // namespace

const MasterTableSpec& StatesTable()
{
    static const MasterTableSpec spec =
        StateLike("Tabella stati", "STATI", "Tabella STATI", "\\STATI.RPT", "{STATI.CODSTS} = '");
    return spec;
}

const MasterTableSpec& LotsTable()
{
    static const MasterTableSpec spec =
        StateLike("Tabella Lotti", "LOTTI", "Tabella LOTTI", "\\LOTTI.RPT", "{LOTTI.CODSTS} = '");
    return spec;
}

const MasterTableSpec& GroupsTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s = masters::MakeMasterSpec(
            {"Gruppi a seguire il cliente", "ROVING", "CDGROUP", db::KeyKind::Number, 2, "DSGROUP", 2, 20, "CDGROUP", "",
             "", "Si vuole cancellare il gruppo", "Gruppi a seguire il cliente", "\\ROVING.RPT", "", ""});
        s.keyIndex = 1;
        s.columns = {{QStringLiteral("CODICE"), QStringLiteral("CDGROUP"), {}},
                     {QStringLiteral("DESCRIZIONE"), QStringLiteral("DSGROUP"), {}}};
        // Live rows hold 0 and a deleted one 1; a save makes its group live again.
        s.listFilter = db::WholeTableLive();
        s.savedFlag = 0;
        s.deleteKind = masters::DeleteKind::Flag2;
        s.deletedFlag = 1;
        s.deleteWritesDescription = true;
        s.deleteTitle = QStringLiteral("Messaggio di servizio");
        s.deleteOkCancel = true;
        s.keyLeaveLooksUp = false;
        s.keyTypedLookup = [](const QString& key) -> std::optional<QString> {
            const double number = basic::Val(key);
            return number > 0 ? lookups::GetDsGroup(int16_t(number)) : QString();
        };
        return s;
    }();
    return spec;
}

}  // namespace talvero::service
