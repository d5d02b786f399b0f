/*
 * Stores, reads and deletes the function assigned to a scale's fixed key, and looks up
 * descriptions of departments and PLUs. A save turns the kind's description into a FixedKeyKind,
 * then Assign fills the columns that kind uses and writes 0 to the other assignment columns. The
 * caller tells Inserisci_Codice through keyExists whether to update or insert. Storing and
 * deleting catch BasicError and show an error box, while the lookups have no catch and leave
 * errors to their caller.
 */
#include "masters/scales/FixedKeys.h"

#include "common/ErrorBox.h"
#include "state/CurrentUser.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::scales {

using keys::FixedKeyKind;

namespace {

// Pairs a kind's description, as the editor shows it, with the enum value used for storing.
struct EditorKind {
    const char* description;
    FixedKeyKind kind;
};
// Descriptions are compared exactly, case included: "Tasto Tara" gives Tare, "tasto tara" gives no
// kind.
constexpr EditorKind kEditorKinds[] = {{"Tasto Fisso", FixedKeyKind::Plu},
                                       {"Tasto Operatore", FixedKeyKind::Operator},
                                       {"Tasto Tara", FixedKeyKind::Tare},
                                       {"Tasto Reparto", FixedKeyKind::Department}};

// Fills a pattern in the fixed order key, scale, department, so the pattern must use %1 for COD,
// %2 for CODBILANCIA and %3 for CODREPARTO.
db::Sql KeyWhere(const char* pattern, const FixedKeyFields& f)
{
    return std::move(db::Sql(pattern).number(f.key).number(f.scale).number(f.department));
}

// The assignment columns of the kind.
void Assign(db::SqlRow& row, FixedKeyKind kind, const FixedKeyFields& f)
{
    // Columns foreign to the kind are written as 0 and not left out, so an update clears the old
    // assignment. A PLU key on department 3, PLU 120 that becomes "Tasto Tara" ends with CODREP1
    // and CODPLU1 at 0.
    const bool plu = kind == FixedKeyKind::Plu;
    row.text(QStringLiteral("TIPOFUNZIONE"), keys::FixedKeyKindCode(kind));
    row.number(QStringLiteral("CODREP1"), plu ? f.normalDepartment : QStringLiteral("0"));
    row.number(QStringLiteral("CODPLU1"), plu ? f.normalPlu : QStringLiteral("0"));
    row.number(QStringLiteral("CODREP2"), plu ? f.shiftDepartment : QStringLiteral("0"));
    row.number(QStringLiteral("CODPLU2"), plu ? f.shiftPlu : QStringLiteral("0"));
    row.number(QStringLiteral("REPARTO"), kind == FixedKeyKind::Department ? f.keyDepartment : QStringLiteral("0"));
}

}  // namespace

std::optional<FixedKeyKind> EditorKeyKind(const QString& description)
{
    for (const EditorKind& k : kEditorKinds)
        if (description == QLatin1String(k.description))
            return k.kind;
    return std::nullopt;
}

std::optional<QString> StoredKeyKind(const QString& scale, const QString& department, const QString& key)
{
    const auto kind = db::SelectField(db::Sql("SELECT * FROM FissiFunzione WHERE CodBilancia = %1 AND CodReparto= %2 "
                                              " AND Cod=%3")
                                          .number(scale)
                                          .number(department)
                                          .number(key),
                                      QStringLiteral("DescFunzione"));
    // Three outcomes are kept apart: nullopt for a key not listed, an empty text for a listed key
    // whose description is null, and otherwise the description.
    if (!kind)
        return std::nullopt;
    return kind->isNull() ? QString() : kind->toString();
}

bool Inserisci_Codice(const FixedKeyFields& f, bool keyExists)
{
    ui::HourglassScope hourglass;
    try {
        // The keyboard is written just when the department and scale have no FISSI1 row yet. An
        // existing row keeps its TASTIERA, whatever f.keyboard holds.
        if (db::Select(db::Sql("SELECT * FROM Fissi1 WHERE Reparto= %1  AND Bilancia= %2").number(f.department).number(f.scale))
                .eof())
            db::Execute(db::Sql("INSERT INTO FISSI1 (REPARTO,BILANCIA,TASTIERA) VALUES (%1,%2,'%3')")
                            .number(f.department)
                            .number(f.scale)
                            .text(f.keyboard));
        const std::optional<FixedKeyKind> kind = EditorKeyKind(f.kind);
        db::SqlRow row(QStringLiteral("FISSI2"));
        // These three columns identify the key for both the update and the insert, so they are set
        // before the two paths part.
        row.key(QStringLiteral("CODREPARTO"), f.department, db::KeyKind::Number)
            .key(QStringLiteral("CODBILANCIA"), f.scale, db::KeyKind::Number)
            .key(QStringLiteral("COD"), f.key, db::KeyKind::Number);
        if (kind)
            Assign(row, *kind, f);
        if (keyExists) {
            if (kind)  // a kind none of the four sets only the key columns: the row keeps its assignment
                db::Execute(row.update());
        } else {
            // A new row needs a valid kind. The exception is caught below in this same function,
            // so the user sees the error box and the caller gets false.
            if (!kind)
                throw basic::BasicError(basic::err::ApplicationDefined,
                                        QStringLiteral("Tipo funzione non valido: ") + f.kind);
            db::Execute(row.insert());
        }
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureErrorBlank(), QStringLiteral("Inserisci_Codice"), e);
        return false;
    }
}

void Cancella_Dati(const FixedKeyFields& f)
{
    ui::HourglassScope hourglass;
    try {
        // COD is compared as quoted text in FISSI but as a number in FISSI2, so the two deletes
        // can't share one pattern. If this one throws, the FISSI2 delete is skipped.
        db::Execute(db::Sql("DELETE FROM FISSI WHERE COD = '%1' AND CODBIL = %2 AND CODREP = %3")
                        .text(f.key)
                        .number(f.scale)
                        .number(f.department));
        db::Execute(KeyWhere("DELETE FROM FISSI2 WHERE COD = %1 AND CODBILANCIA = %2 AND CODREPARTO = %3", f));
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureErrorBlank(), QStringLiteral("Cancella_Dati"), e);
    }
}

// Returns both layers as texts, or nullopt when the key has no row. For a key stored with a kind
// other than Plu the layers are "0", as Assign writes them.
std::optional<KeyLayers> StoredLayers(const QString& scale, const QString& department, const QString& key)
{
    db::Recordset rs = db::Select(db::Sql("SELECT * FROM FISSI2 WHERE COD = %1 AND CODBILANCIA = %2 AND CODREPARTO = %3")
                                      .number(key)
                                      .number(scale)
                                      .number(department));
    if (rs.eof())
        return std::nullopt;
    return KeyLayers{rs.field(QStringLiteral("CODREP1")).toString(), rs.field(QStringLiteral("CODPLU1")).toString(),
                     rs.field(QStringLiteral("CODREP2")).toString(), rs.field(QStringLiteral("CODPLU2")).toString()};
}

// A stored key that is no department key gives "0", not nullopt; nullopt means that the key has no
// row.
std::optional<QString> StoredKeyDepartment(const QString& scale, const QString& department, const QString& key)
{
    const auto value =
        db::SelectField(db::Sql("SELECT * FROM FISSI2 WHERE COD = %1 AND CODBILANCIA = %2 AND CODREPARTO = %3")
                            .number(key)
                            .number(scale)
                            .number(department),
                        QStringLiteral("REPARTO"));
    if (!value)
        return std::nullopt;
    return value->toString();
}

// The query must name its result column Descrizione, by alias if need be. A null description and a
// missing row both come back as the empty text.
QString Mostra_Descrizione(const QString& sql)
{
    const auto value = db::SelectField(sql, QStringLiteral("Descrizione"));
    return value && !value->isNull() ? value->toString() : QString();
}

QString KeyDepartmentDescription(const QString& department)
{
    // The user's department filter is appended as text, so it has to follow a complete WHERE
    // condition.
    return Mostra_Descrizione(db::Sql("SELECT DesRep as Descrizione FROM Reparti WHERE CodRep= %1").number(department)
                              + settings::userDepartments().andIn());
}

QString KeyPluDescription(const QString& department, const QString& plu)
{
    const QString text = Mostra_Descrizione(
        db::Sql("SELECT DesPLU as Descrizione FROM PLU WHERE CodRep= %1 AND CodPLU= %2").number(department).number(plu));
    // Lines are separated by '|': "Pane|integrale" gives "Pane", and a text without '|' comes back
    // whole.
    return text.section(QLatin1Char('|'), 0, 0);
}

}  // namespace talvero::scales
