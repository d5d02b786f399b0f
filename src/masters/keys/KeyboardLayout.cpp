/*
 * Stores and reads the keyboard model of a department on a scale (FISSI1) and the function of each
 * key (FISSI2). Every key kind uses its own entry fields but shares the same four code columns,
 * and CodesOf holds that mapping for checking, saving and loading alike, so the three stay in
 * step. SaveLayoutKey runs LayoutKeyRefusal itself before it writes. Database errors do not leave
 * the methods that run statements here; they come back as false, nullopt or an empty text.
 */
#include "masters/keys/KeyboardLayout.h"

#include "records/ArticleFields.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "platform/ui/Ui.h"

namespace talvero::keys {

namespace {

QString OrZero(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("0") : text; }

// The code fields of a kind (index into LayoutKey::codes), those it needs first.
struct KindCodes {
    std::array<int, 4> fields;  // CODREP1, CODPLU1, CODREP2, CODPLU2; -1 = 0
    int required;  // how many of the fields must be filled
};

// The position in fields is the database column, the value is the entry field. A Department key
// thus stores codes[6] in CODREP1 and 0 in the other three columns. A Plu key fills all four from
// codes[0] to codes[3], but only the first two are required; the shift pair may stay blank. None
// and the two function kinds have no codes.
KindCodes CodesOf(FixedKeyKind kind)
{
    switch (kind) {
    case FixedKeyKind::Plu: return {{0, 1, 2, 3}, 2};
    case FixedKeyKind::Operator: return {{4, -1, -1, -1}, 1};
    case FixedKeyKind::Tare: return {{5, -1, -1, -1}, 1};
    case FixedKeyKind::Department: return {{6, -1, -1, -1}, 1};
    default: return {{-1, -1, -1, -1}, 0};
    }
}

db::Sql KeyWhere(const QString& dep, const QString& scale, const QString& key)
{
    return db::Sql("CODREPARTO = %1 AND CODBILANCIA = %2 AND COD = %3").number(dep).number(scale).number(key);
}

}  // namespace

// The inner join makes a scale that exists but is not assigned to the department give "", just
// like an unknown scale or a failed query.
QString FindBil(const QString& department, const QString& scale)
{
    try {
        const auto v =
            db::SelectField(db::Sql("SELECT BILANCE.DESBIL FROM BILREP INNER JOIN BILANCE ON BILREP.CODBIL = "
                                    "BILANCE.CODBIL WHERE BILREP.CODREP = %1 AND BILREP.CODBIL = %2")
                                .number(department)
                                .number(scale),
                            QStringLiteral("DESBIL"));
        return v ? records::Plain(*v) : QString();
    } catch (const std::exception&) {
        return {};
    }
}

// The position of a model is what gets stored, as the first character of TASTIERA, so changing the
// order would give saved rows another model.
const std::array<QString, 6>& KeyboardModels()
{
    static const std::array<QString, 6> models = {QStringLiteral("T144"), QStringLiteral("T96"), QStringLiteral("T83"),
                                                  QStringLiteral("T100"), QStringLiteral("T98"), QStringLiteral("T79")};
    return models;
}

// The index is not checked here; it must lie in 0 to 5, as SaveKeyboardModel makes sure before
// calling.
QString KeyboardModelText(int index)
{
    return QStringLiteral("%1 - %2").arg(index).arg(KeyboardModels()[size_t(index)]);
}

bool SaveKeyboardModel(const QString& department, const QString& scale, int model)
{
    // GetDesRep with an empty result stands for a department that is unknown or not open to the
    // user, so nothing is written for it.
    if (lookups::GetDesRep(department, 0).isEmpty() || scale.trimmed().isEmpty() || model < 0 || model > 5)
        return false;
    try {
        db::SqlRow row(QStringLiteral("FISSI1"));
        row.key(QStringLiteral("REPARTO"), department, db::KeyKind::Number)
            .key(QStringLiteral("BILANCIA"), scale, db::KeyKind::Number)
            .text(QStringLiteral("TASTIERA"), KeyboardModelText(model), 60);
        db::ReplaceRow(row);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<int> LoadKeyboardModel(const QString& department, const QString& scale)
{
    if (department.trimmed().isEmpty() || scale.trimmed().isEmpty())
        return std::nullopt;
    ui::HourglassScope hourglass;
    try {
        const auto v = db::SelectField(db::Sql("SELECT TASTIERA FROM FISSI1 WHERE REPARTO = %1 AND BILANCIA = %2")
                                           .number(department)
                                           .number(scale),
                                       QStringLiteral("TASTIERA"));
        if (!v)
            return std::nullopt;
        // Only the first character decides: "3 - T100" gives 3, "T100" gives 0 and "7 - T96" gives
        // nullopt. The model name after the number is not compared with KeyboardModels.
        const QString text = records::Plain(*v);
        if (text.isEmpty() || !text.at(0).isDigit())
            return 0;
        const int index = text.at(0).digitValue();
        return index <= 5 ? std::optional<int>(index) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString LayoutKeyRefusal(const LayoutKey& k)
{
    if (lookups::GetDesRep(k.department, 0).isEmpty())
        return QStringLiteral("Reparto non valido o non abilitato per l'utente");
    if (k.scale.trimmed().isEmpty() || k.key.trimmed().isEmpty())
        return QStringLiteral("Indicare la bilancia e il numero del tasto");
    const KindCodes codes = CodesOf(k.kind);
    // The required fields stand first in the mapping, so checking the first codes.required entries
    // is enough. For an Operator key that is codes[4] alone; for None the loop does not run. Only
    // blanks are refused here, not codes that match no record.
    for (int i = 0; i < codes.required; ++i)
        if (k.codes[size_t(codes.fields[size_t(i)])].trimmed().isEmpty())
            return QStringLiteral("Indicare i codici del tasto");
    return {};
}

bool SaveLayoutKey(const LayoutKey& k)
{
    if (!LayoutKeyRefusal(k).isEmpty())
        return false;
    try {
        const KindCodes codes = CodesOf(k.kind);
        // Turns a column position into the value to store: 0 when the kind does not use the
        // column, and also 0 when an optional field was left blank. A Plu key without shift codes
        // gets 0 in CODREP2 and CODPLU2.
        const auto code = [&](int i) {
            const int field = codes.fields[size_t(i)];
            return field < 0 ? QStringLiteral("0") : OrZero(k.codes[size_t(field)]);
        };
        db::SqlRow row(QStringLiteral("FISSI2"));
        row.key(QStringLiteral("CODREPARTO"), k.department, db::KeyKind::Number)
            .key(QStringLiteral("CODBILANCIA"), k.scale, db::KeyKind::Number)
            .key(QStringLiteral("COD"), k.key, db::KeyKind::Number)
            .text(QStringLiteral("TIPOFUNZIONE"), FixedKeyKindCode(k.kind), 4)
            .number(QStringLiteral("CODREP1"), code(0))
            .number(QStringLiteral("CODPLU1"), code(1))
            .number(QStringLiteral("CODREP2"), code(2))
            .number(QStringLiteral("CODPLU2"), code(3));
        db::ReplaceRow(row);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Deleting a key that has no row also returns true, since a DELETE that matches nothing is no
// error in SQL.
bool DeleteLayoutKey(const QString& department, const QString& scale, const QString& key)
{
    try {
        db::Execute(db::Sql("DELETE FROM FISSI2 WHERE %1").part(KeyWhere(department, scale, key)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<StoredLayoutKey> LoadLayoutKey(const QString& department, const QString& scale, const QString& key)
{
    try {
        db::Recordset rs = db::Select(db::Sql("SELECT * FROM FISSI2 WHERE %1").part(KeyWhere(department, scale, key)));
        if (rs.eof())
            return std::nullopt;
        StoredLayoutKey out;
        const QString code = records::Plain(rs.field(QStringLiteral("TIPOFUNZIONE")));
        // The stored text must equal a code of the table exactly, for example "A00H" for a Tare
        // key. Without a match the kind stays empty and the codes are left blank, because the
        // meaning of the columns depends on the kind.
        for (const FixedKeyKindRow& row : kFixedKeyKinds)
            if (code == QLatin1String(row.code))
                out.kind = row.kind;
        if (!out.kind)
            return out;
        // Reverses the mapping used when saving: for a Tare key CODREP1 goes back to codes[5].
        // Fields the kind does not use stay empty, so the zeros stored for them do not show up as
        // entered codes.
        const KindCodes codes = CodesOf(*out.kind);
        static const char* const columns[] = {"CODREP1", "CODPLU1", "CODREP2", "CODPLU2"};
        for (int i = 0; i < 4; ++i)
            if (codes.fields[size_t(i)] >= 0)
                out.codes[size_t(codes.fields[size_t(i)])] = records::Plain(rs.field(QLatin1String(columns[i])));
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace talvero::keys
