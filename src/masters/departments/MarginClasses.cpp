#include "masters/departments/MarginClasses.h"

namespace talvero::masters {

const MasterTableSpec& MarginClassesTable()
{
    static const MasterTableSpec spec = [] {
        MasterTableSpec s =
            MakeMasterSpec({"Gestione margini gleam", "COLORI", "CODCOL", db::KeyKind::Text, 2, "DESCOL", 2, 20,
                            "CODCOL", "Digitare il codice colori.", "Digitare la descrizione del colore.",
                            "Confermare la cancellazione del colore ?", "Lista Codici Colori", "\\colori.RPT",
                            "{Colori.CODCOL} = '", "'"});
        s.deleteAfterListClick = false;
        s.fields = {{kEnabledField, QStringLiteral("ABILE"), FieldKind::Flag, -1, QString()}};
        s.columns = {{QStringLiteral("Codice"), QStringLiteral("CODCOL"), {}},
                     {QStringLiteral("Descrizione"), QStringLiteral("DESCOL"), {}},
                     {QStringLiteral("Abilitato"), QStringLiteral("ABILE"), [](const basic::Variant& v) {
                          return v.toString() == QLatin1String("1") ? QStringLiteral("SI") : QStringLiteral("NO");
                      }}};
        return s;
    }();
    return spec;
}

}  // namespace talvero::masters
