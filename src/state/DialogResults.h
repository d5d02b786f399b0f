#pragma once
#include "state/ListRow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvero::common {

// The lookup dialog FFind: the statement it lists (in), the caller's table tag (in, emptied on
// close), the chosen code and row (out; empty when nothing was chosen).
inline QString FFindSql;
inline QString FFindTabella;
inline QString FFindCodice;
inline ListRow FFindItem;
// The rows that the last search of FFind kept, in their order.
inline QList<ListRow> ListaRicerca;

// The filter prompt Trova: the kind of column searched ("STATO" in any case for a state column)
// and its answer; TrovaAnnullato when the prompt was left with "&Esci".
inline QString TrovaCampo;
inline QString TrovaFiltro;
inline const QString TrovaAnnullato = QStringLiteral("_filtro_annullato");

// The date picker CALENDA: the day clicked; a null date stands for the zero date (no choice).
inline QDate CalendaData;

inline void ResetDialogResults()
{
    FFindSql.clear();
    FFindTabella.clear();
    FFindCodice.clear();
    FFindItem = {};
    ListaRicerca.clear();
    TrovaCampo.clear();
    TrovaFiltro.clear();
    CalendaData = QDate();
}

}  // namespace talvero::common
