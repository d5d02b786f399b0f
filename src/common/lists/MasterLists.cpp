#include "common/lists/MasterLists.h"

#include "common/lists/CellText.h"
#include "common/lists/PriceCell.h"
#include "db/FlagRule.h"
#include "db/Recordset.h"
#include "state/CurrentUser.h"

namespace talvero::common::lists {

namespace {

const QString kCodice = QStringLiteral("CODICE");
const QString kDescrizione = QStringLiteral("DESCRIZIONE");

// A fill whose item and sub-items are fields shown as they are.
ListQuery fieldList(QStringList captions, QString sql, const QStringList& fields, ListPointer pointer)
{
    ListQuery query{std::move(captions), std::move(sql), {}, {}, pointer};
    for (const QString& field : fields)
        query.cells << FieldCell(field);
    return query;
}

ListQuery codeDescription(const QString& sql, const QString& code, const QString& description, ListPointer pointer)
{
    return fieldList({kCodice, kDescrizione}, sql, {code, description}, pointer);
}

QString n(int value) { return QString::number(value); }

}  // namespace

QString LabelKindText(long labelt)
{
    switch (labelt) {
    case 0: return QStringLiteral("Self Service");
    case 1: return QStringLiteral("Libero servizio");
    case 2: return QStringLiteral("Etichetta Totale");
    case 3: return QStringLiteral("Preconfezionamento");
    default: return {};
    }
}

QString TareText(const QString& weight, bool isOne)
{
    return weight + (isOne ? QStringLiteral(" Grammo") : QStringLiteral(" Grammi"));
}

ListQuery CaricaListaTPrezzi()
{
    return codeDescription(QStringLiteral("SELECT * FROM TPREZZI"), QStringLiteral("CODPRE"), QStringLiteral("DESPRE"),
                           ListPointer::Arrow);
}

ListQuery CaricaListaEmissione()
{
    return codeDescription(QStringLiteral("SELECT * FROM EMISSIONE") + QStringLiteral(" ORDER BY TIPTES"),
                           QStringLiteral("TIPTES"), QStringLiteral("DESTES"), ListPointer::Arrow);
}

ListQuery CaricaListaColori()
{
    return codeDescription(QStringLiteral("SELECT * FROM COLORI"), QStringLiteral("CODCOL"), QStringLiteral("DESCOL"),
                           ListPointer::Untouched);
}

ListQuery CaricaListaDateTxt()
{
    return codeDescription(QStringLiteral("SELECT * FROM DATETXT ORDER BY CODDESC ASC"), QStringLiteral("CODDESC"),
                           QStringLiteral("DESCRIZIONE"), ListPointer::Hourglass);
}

ListQuery CaricaListaCodiciEan(const QString& department)
{
    const auto code = CodeText(department);
    return fieldList({kCodice, QStringLiteral("CODIFICA EAN")},
                     code ? QStringLiteral("SELECT * FROM CODICIEAN WHERE CODREP = ") + *code : QString(),
                     {QStringLiteral("CODEAN"), QStringLiteral("DESEAN")}, ListPointer::Hourglass);
}

ListQuery CaricaListaEtiRep(const QString& department)
{
    const auto code = CodeText(department);
    ListQuery query{{kCodice, QStringLiteral("TIPO")}, {}, {}, {}, ListPointer::Hourglass};
    if (code)
        query.sql = QStringLiteral("SELECT * FROM ETIREP WHERE CODREP = ") + *code
            + QStringLiteral(" AND ") + db::FlagLive() + QStringLiteral(" ORDER BY LABELN ASC");
    query.cells << FieldCell(QStringLiteral("LABELN"));
    query.cells << ListCell{[](const db::Recordset& rs) {
        const basic::Variant kind = rs.field(QStringLiteral("LABELT"));
        return kind.isNull() ? QString() : LabelKindText(kind.toLong());
    }};
    return query;
}

ListQuery CaricaListaMerchandizing()
{
    return codeDescription(QStringLiteral("SELECT * FROM MERCHANDIZING ORDER BY CODREP ASC"), QStringLiteral("CODREP"),
                           QStringLiteral("DESMER"), ListPointer::Arrow);
}

ListQuery CaricaListaReparti(const QString& filter)
{
    QString sql = QStringLiteral("SELECT * FROM REPARTI");
    if (const settings::UserDepartments& allowed = settings::userDepartments(); !allowed.isEmpty()) {
        QStringList codes;
        for (const long code : allowed.namedCodes())
            codes << QString::number(code);
        // A user limited to departments none of which reads as a code sees none, never all.
        sql += codes.isEmpty()
            ? QStringLiteral(" WHERE 1 = 2 ")
            : QStringLiteral(" WHERE CODREP IN(") + codes.join(QLatin1Char(',')) + QStringLiteral(") ");
        sql += filter;
    } else if (!filter.isEmpty()) {
        sql += QStringLiteral(" WHERE 1 = 1 ") + filter;
    }
    sql += QStringLiteral(" ORDER BY CODREP ASC");
    return codeDescription(sql, QStringLiteral("CODREP"), QStringLiteral("DESREP"), ListPointer::Untouched);
}

ListQuery CaricaListaCarat()
{
    return fieldList({kCodice, QStringLiteral("ALTEZZA"), QStringLiteral("CARATTERI X RIGA")},
                     QStringLiteral("SELECT DATETI,ALTEZZA,NUMCAR FROM CARAT ORDER BY DATETI ASC"),
                     {QStringLiteral("DATETI"), QStringLiteral("ALTEZZA"), QStringLiteral("NUMCAR")},
                     ListPointer::Hourglass);
}

ListQuery CaricaListaGMerce(int16_t department)
{
    return codeDescription(QStringLiteral("SELECT * FROM GMERCE WHERE CODREP = ") + n(department),
                           QStringLiteral("CODGM"), QStringLiteral("DESGM"), ListPointer::Hourglass);
}

ListQuery CaricaListaIva()
{
    return codeDescription(QStringLiteral("SELECT * FROM IVA"), QStringLiteral("CODIVA"), QStringLiteral("DESIVA"),
                           ListPointer::Hourglass);
}

ListQuery CaricaListaPlu(int16_t department, const QString& filter)
{
    const QString head =
        QStringLiteral("SELECT * FROM PLU WHERE CODREP = ") + n(department) + QStringLiteral(" AND ") + db::FlagLive();
    const QString sql = filter.isEmpty() ? head + QStringLiteral(" ORDER BY CODPLU ASC")
                                         : head + QLatin1Char(' ') + filter + QStringLiteral(" ORDER BY CODPLU ASC");
    ListQuery query = codeDescription(sql, QStringLiteral("CODPLU"), QStringLiteral("DESPLU"), ListPointer::Hourglass);
    query.filterIcons = true;
    return query;
}

ListQuery CaricaListaPluPrezzi(int16_t department, const QString& filter)
{
    // Deleted articles stay out: repricing one would bring it back to the scales.
    const QString head =
        QStringLiteral("SELECT * FROM PLU WHERE CODREP = ") + n(department) + QStringLiteral(" AND ") + db::FlagLive();
    const QString sql = filter.isEmpty() ? head + QStringLiteral(" ORDER BY CODPLU ASC")
                                         : head + QLatin1Char(' ') + filter + QStringLiteral(" ORDER BY CODPLU ASC");
    ListQuery query{{kCodice, kDescrizione, QStringLiteral("PREZZO I"), QStringLiteral("PREZZO II")},
                    sql,
                    {},
                    {},
                    ListPointer::Hourglass};
    query.cells << FieldCell(QStringLiteral("CODPLU")) << FieldCell(QStringLiteral("DESPLU"))
                << PriceCell(QStringLiteral("PREVEN1"), QStringLiteral("PREZZO1E"))
                << PriceCell(QStringLiteral("PREVEN2"), QStringLiteral("PREZZO2E"));
    query.filterIcons = true;
    return query;
}

ListQuery CaricaListaShCodeRep(int16_t department)
{
    return codeDescription(QStringLiteral("SELECT * FROM SHCODEREP WHERE CODREP = ") + n(department)
                               + QStringLiteral(" AND ") + db::FlagLive(),
                           QStringLiteral("CODSHS"), QStringLiteral("DESSHS"), ListPointer::Hourglass);
}

ListQuery CaricaListaKeyboard()
{
    return fieldList({kCodice, QStringLiteral("TASTIERA")}, QStringLiteral("SELECT * FROM KEYBOARD"),
                     {kCodice, QStringLiteral("DESKEY")}, ListPointer::Hourglass);
}

ListQuery CaricaListaOper()
{
    return fieldList({kCodice, QStringLiteral("OPERATORE")}, QStringLiteral("SELECT * FROM OPER"),
                     {QStringLiteral("CODOPE"), QStringLiteral("DESOPE")}, ListPointer::Hourglass);
}

ListQuery CaricaListaDConf()
{
    return codeDescription(QStringLiteral("SELECT * FROM DCONF ORDER BY CODDAT ASC"), QStringLiteral("CODDAT"),
                           QStringLiteral("DESDAT"), ListPointer::Hourglass);
}

ListQuery CaricaListaDVend()
{
    return codeDescription(QStringLiteral("SELECT * FROM DVEND ORDER BY CODDAT ASC"), QStringLiteral("CODDAT"),
                           QStringLiteral("DESDAT"), ListPointer::Hourglass);
}

ListQuery CaricaListaDScad()
{
    return codeDescription(QStringLiteral("SELECT * FROM DSCAD ORDER BY CODDAT ASC"), QStringLiteral("CODDAT"),
                           QStringLiteral("DESDAT"), ListPointer::Hourglass);
}

ListQuery CaricaListaTare(int16_t department)
{
    const QString sql = QStringLiteral("SELECT * FROM TARA WHERE CODREP = ") + n(department)
        + QStringLiteral("              AND ") + db::FlagLive() + QStringLiteral(" ORDER BY CODTARA");
    ListQuery query{{kCodice, QStringLiteral("TARA")}, sql, {}, {}, ListPointer::Arrow};
    query.cells << FieldCell(QStringLiteral("CODTARA"));
    query.cells << ListCell{[](const db::Recordset& rs) {
        const basic::Variant weight = rs.field(QStringLiteral("TARAW"));
        const bool isOne = !weight.isNull() && weight.toDouble() == 1.0;
        return TareText(CellText(weight), weight.isNull() || isOne);
    }};
    return query;
}

ListQuery CaricaListaTDesc(int16_t department)
{
    return codeDescription(QStringLiteral("SELECT * FROM TDESC WHERE CODREP = ") + n(department),
                           QStringLiteral("CODTES"), QStringLiteral("DESCR1"), ListPointer::Hourglass);
}

ListQuery CaricaListaKeyType()
{
    return fieldList({kCodice, QStringLiteral("FUNZIONE")},
                     QStringLiteral("SELECT CODICE,DESKEY AS FUNZIONE FROM KEYTYPE"),
                     {kCodice, QStringLiteral("FUNZIONE")}, ListPointer::Hourglass);
}

ListQuery CaricaListaCompany()
{
    return codeDescription(QStringLiteral("SELECT * FROM COMPANY ORDER BY CODCOM ASC"), QStringLiteral("CODCOM"),
                           QStringLiteral("DESCOM"), ListPointer::Arrow);
}

}  // namespace talvero::common::lists
