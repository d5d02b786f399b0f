#include "common/lists/DescribedLists.h"

#include "common/lists/CellText.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Recordset.h"

namespace talvero::common::lists {

namespace {

const QString kCodice = QStringLiteral("CODICE");
const QString kDescrizione = QStringLiteral("DESCRIZIONE");

ListCell desBilCell(const QString& field)
{
    return {[field](const db::Recordset& rs) { return lookups::GetDesBil(rs.field(field).toInt()); }};
}

QString n(int value) { return QString::number(value); }

}  // namespace

ListQuery CaricaListaBilRep(const QString& department)
{
    ListQuery query{.captions = {kCodice, kDescrizione},
                    .cells = {FieldCell(QStringLiteral("CODBIL")), desBilCell(QStringLiteral("CODBIL"))}};
    if (department.trimmed().isEmpty())
        query.sql = QStringLiteral("SELECT * FROM BILANCE");
    else if (const auto code = CodeText(department))
        query.sql = QStringLiteral("SELECT * FROM BILREP WHERE CODREP = ") + *code;
    return query;
}

ListQuery CaricaListaEtiPlu(const QString& department, const QString& article)
{
    const auto dep = CodeText(department);
    const auto plu = CodeText(article);
    ListQuery query{{kCodice, QStringLiteral("CARATTERI")}, {}, {}, {}, ListPointer::Hourglass};
    if (dep && plu)
        query.sql =
            QStringLiteral("SELECT * FROM ETIPLU WHERE CODREP = ") + *dep + QStringLiteral(" AND CODPLU = ") + *plu;
    query.cells << FieldCell(QStringLiteral("LABELN")) << ListCell{[](const db::Recordset& rs) {
        return lookups::GetCaratText(CellText(rs.field(QStringLiteral("TF1"))));
    }};
    return query;
}

ListQuery CaricaListaBilancia(int16_t department)
{
    const QString sql = department <= 0
        ? QStringLiteral("SELECT DISTINCT(CODBIL) AS CODICE FROM BILANCE")
        : QStringLiteral("SELECT DISTINCT(CODBIL) AS CODICE FROM BILREP WHERE CODREP = ") + n(department);
    return ListQuery{.captions = {kCodice, QStringLiteral("BILANCIA")},
                     .sql = sql,
                     .cells = {FieldCell(kCodice), desBilCell(kCodice)}};
}

ListQuery CaricaListaRKeyDef(int16_t department, int16_t scale)
{
    QString sql;
    if (department > 0 && scale > 0)
        sql = QStringLiteral("SELECT * FROM RKEYDEF WHERE CODREP = ") + n(department)
            + QStringLiteral(" AND BILANCIA = ") + n(scale) + QStringLiteral(" ORDER BY KEYNUM ASC");
    else if (department > 0)
        sql = QStringLiteral("SELECT * FROM RKEYDEF WHERE CODREP = ") + n(department)
            + QStringLiteral(" ORDER BY KEYNUM ASC");
    else if (scale > 0)
        sql = QStringLiteral("SELECT * FROM RKEYDEF WHERE BILANCIA = ") + n(scale)
            + QStringLiteral(" ORDER BY KEYNUM ASC");
    // Neither code given: no statement; the list shows its captions alone.
    return ListQuery{{QStringLiteral("TASTO"), QStringLiteral("FUNZIONE")},
                     sql,
                     {FieldCell(QStringLiteral("KEYNUM")), ListCell{[](const db::Recordset& rs) {
                          return lookups::GetDesKeyFunction(rs.field(QStringLiteral("KEYTXT")).toInt());
                      }}},
                     {},
                     ListPointer::Arrow};
}

}  // namespace talvero::common::lists
