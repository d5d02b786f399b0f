/*
 * Checks, stores and reads the operator keyboard of a department on a scale. SaveOperatorKey
 * writes a key twice, as entered in RKEYTAB and as computed function texts in RKEYDEF.
 * SaveOperatorKeyboard then derives the counts and the department list of the RKEY row from the
 * stored RKEYTAB rows, so the keys have to be saved before the keyboard. OperatorKeyRefusal is a
 * separate step to run before SaveOperatorKey, which does not repeat its checks. Each save
 * replaces its rows inside a transaction.
 */
#include "masters/keys/OperatorKeyboard.h"

#include "records/ArticleFields.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

namespace talvero::keys {

namespace {

using basic::Variant;

// NULL reads as 0 and a fraction is cut off. Text that is no number makes CDbl raise an error,
// which the callers' catch blocks turn into their failure result.
qint64 Number(const Variant& v) { return v.isNull() ? 0 : static_cast<qint64>(basic::CDbl(v)); }

qint64 CountOf(const db::Sql& sql)
{
    const auto n = db::SelectField(sql, QStringLiteral("CONTEGGIO"));
    return n ? Number(*n) : 0;
}

// RKEY, RKEYTAB and RKEYDEF share these two column names, so one condition serves all three
// tables.
db::Sql KeyWhere(const QString& dep, const QString& scale)
{
    return db::Sql("CODREP = %1 AND BILANCIA = %2").number(dep).number(scale);
}

// The direct department keys' departments in ascending key number.
QList<qint64> StoredDepartmentKeys(const QString& dep, const QString& scale)
{
    // The order by KEYNUM matters, because the position in this list becomes the position in
    // CODDEP. A department assigned to two keys appears twice.
    QList<qint64> out;
    for (db::Recordset rs = db::Select(
             db::Sql("SELECT COD1 FROM RKEYTAB WHERE %1 AND KEYTYPE = 4 ORDER BY KEYNUM").part(KeyWhere(dep, scale)));
         !rs.eof(); rs.moveNext())
        out << Number(rs.field(QStringLiteral("COD1")));
    return out;
}

}  // namespace

OperatorKeyKind KindOfKeyType(qint64 keyType)
{
    // The cast relies on the enum's order: FixedPlu must stay 1 and Department 4. Codes such as 0
    // or 5 give None.
    return keyType >= 1 && keyType <= 4 ? static_cast<OperatorKeyKind>(keyType) : OperatorKeyKind::None;
}

const std::array<QString, 16>& OperatorOptionCaptions()
{
    // The position in this list is the option's bit number, and the caption itself is the key by
    // which ticked options are looked up. Reordering the list changes the meaning of stored words;
    // changing a caption breaks the match with maps that use the old text.
    static const std::array<QString, 16> captions = {
        QStringLiteral("Storno"),
        QStringLiteral("Cambio"),
        QStringLiteral("II° Prezzo"),
        QStringLiteral("Cambio reparto"),
        QStringLiteral("Tasto 'X'"),
        QStringLiteral("Gruppo"),
        QStringLiteral("Tasto -"),
        QStringLiteral("Tasto +"),
        QStringLiteral("Basket (solo per registratore di cassa)"),
        QStringLiteral("Tasto '#'"),
        QStringLiteral("Preconfezionamento"),
        QStringLiteral("II Valuta"),
        QStringLiteral("Nota di consegna"),
        QStringLiteral("Peso manuale"),
        QStringLiteral("EC Cash"),
        QStringLiteral("Codice breve"),
    };
    return captions;
}

const masters::OptionMap& OperatorOptionMap()
{
    // Option n is bit n of the word; the word's first position is its highest bit.
    static const masters::OptionMap map = [] {
        masters::OptionMap m;
        // Positions count from 1 at the highest bit, hence 16 - n: "Storno" (n = 0) is position 16
        // and "Codice breve" (n = 15) is position 1.
        for (int n = 0; n < 16; ++n)
            m.push_back({OperatorOptionCaptions()[size_t(n)], 16 - n});
        return m;
    }();
    return map;
}

QString OptionWordOf(const std::map<QString, bool>& ticked)
{
    // Each of the sixteen captions gets an explicit true or false, so an option missing from
    // ticked is written as off. Entries of ticked with an unknown caption are dropped.
    std::map<QString, bool> all;
    for (const QString& caption : OperatorOptionCaptions()) {
        const auto it = ticked.find(caption);
        all[caption] = it != ticked.end() && it->second;
    }
    return masters::WriteOptions(QStringLiteral("0000"), OperatorOptionMap(), all);
}

std::map<QString, bool> OptionsOf(const QString& fkey) { return masters::ReadOptions(fkey, OperatorOptionMap()); }

// A function value of 2048 and COD1 5 give "2053".
QString KeyText(qint64 functionValue, qint64 cod1) { return QString::number(functionValue + cod1); }

QString ShiftKeyText(qint64 functionValue, qint64 cod3)
{
    if (cod3 < 1)
        return QStringLiteral("0000");
    return QString::number(functionValue + cod3, 16).toUpper().leftJustified(4, QLatin1Char('0'));
}

std::optional<QString> DepartmentKeys(const QList<qint64>& departments)
{
    if (departments.size() > 16)
        return std::nullopt;
    // Starting from 64 zeros fills the unused places. Departments 3 and 12 give "00030012"
    // followed by 56 zeros, and an empty list gives zeros throughout.
    QString text(64, QLatin1Char('0'));
    for (qsizetype j = 0; j < departments.size(); ++j) {
        // The limit keeps each number at exactly four characters, so replacing four characters at
        // 4 * j neither shifts later entries nor changes the length. Negative numbers are refused
        // for the same reason.
        if (departments[j] < 0 || departments[j] > 9999)
            return std::nullopt;
        text.replace(4 * j, 4, QString::number(departments[j]).rightJustified(4, QLatin1Char('0')));
    }
    return text;
}

// Database errors are not caught here. Inside SaveOperatorKey they make the save return false,
// while from OperatorKeyRefusal they reach its caller.
qint64 FunctionValue(qint64 keyType)
{
    const auto v = db::SelectField(db::Sql("SELECT FVALUE FROM KEYTYPE WHERE CODICE = %1").number(keyType),
                                   QStringLiteral("FVALUE"));
    return v ? Number(*v) : 0;
}

QString OperatorKeyRefusal(const OperatorKey& k)
{
    if (lookups::GetDesRep(k.department, 0).isEmpty())
        return QStringLiteral("Reparto non valido o non abilitato per l'utente");
    if (k.scale.trimmed().isEmpty() || k.key.trimmed().isEmpty() || basic::Val(k.key) <= 0)
        return QStringLiteral("Indicare la bilancia e il numero del tasto");
    const OperatorKeyKind kind = KindOfKeyType(k.keyType);
    // A fixed PLU key is identified by COD2 and may have COD1 at 0; the operator, tare and
    // department kinds need COD1. A key type outside 1 to 4 needs no code at all.
    if ((kind == OperatorKeyKind::FixedPlu && k.codes[1] <= 0)
        || (kind != OperatorKeyKind::FixedPlu && kind != OperatorKeyKind::None && k.codes[0] <= 0))
        return QStringLiteral("Indicare il codice del tasto");
    const qint64 f = FunctionValue(k.keyType);
    // KEYTXT may have at most four decimal digits: with a function value of 3072, COD1 can go up
    // to 6927. The shift text is hexadecimal, so its limit is 0xFFFF, the largest value of four
    // hex digits, and it is tested only when a shift code is given.
    if (f + k.codes[0] > 9999 || (k.codes[2] > 0 && f + k.codes[2] > 0xFFFF))
        return QStringLiteral("Il codice funzione del tasto supera 9999: tasto non inserito");
    if (kind == OperatorKeyKind::Department) {
        // The key's own number is left out of the count, so one of sixteen existing department
        // keys can be saved again: the count is then 15. A new seventeenth key finds 16 others and
        // is refused. The limit is the same as in DepartmentKeys, which has room for sixteen.
        const qint64 others = CountOf(db::Sql("SELECT COUNT(*) AS CONTEGGIO FROM RKEYTAB WHERE %1 AND KEYTYPE = 4 "
                                              "AND KEYNUM <> %2")
                                          .part(KeyWhere(k.department, k.scale))
                                          .number(k.key));
        if (others >= 16)
            return QStringLiteral("Sono ammessi al massimo 16 tasti reparto diretto: tasto non inserito");
    }
    return {};
}

bool SaveOperatorKey(const OperatorKey& k)
{
    ui::HourglassScope hourglass;
    try {
        const qint64 f = FunctionValue(k.keyType);
        // One condition addresses the key in both tables, so the pair of rows is deleted together
        // before the new pair goes in.
        const db::Sql where = db::Sql("%1 AND KEYNUM = %2").part(KeyWhere(k.department, k.scale)).number(k.key);
        db::Transaction transaction;
        db::Execute(db::Sql("DELETE FROM RKEYTAB WHERE %1").part(where));
        db::Execute(db::Sql("DELETE FROM RKEYDEF WHERE %1").part(where));
        db::Execute(db::Sql("INSERT INTO RKEYTAB (CODREP, BILANCIA, KEYNUM, KEYTYPE, COD1, COD2, COD3, COD4) "
                            "VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                        .number(k.department)
                        .number(k.scale)
                        .number(k.key)
                        .number(k.keyType)
                        .number(k.codes[0])
                        .number(k.codes[1])
                        .number(k.codes[2])
                        .number(k.codes[3]));
        // Only COD1 and COD3 enter the function texts. COD2 and COD4 are kept in RKEYTAB alone.
        db::Execute(db::Sql("INSERT INTO RKEYDEF (CODREP, BILANCIA, KEYNUM, KEYTXT, KEYTXTS) "
                            "VALUES (%1, %2, %3, '%4', '%5')")
                        .number(k.department)
                        .number(k.scale)
                        .number(k.key)
                        .text(KeyText(f, k.codes[0]))
                        .text(ShiftKeyText(f, k.codes[2])));
        transaction.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SaveOperatorKeyboard(const QString& department, const QString& scale, const QString& keyboard,
                          const std::map<QString, bool>& options)
{
    if (keyboard.trimmed().isEmpty())
        return false;
    ui::HourglassScope hourglass;
    try {
        const db::Sql where = KeyWhere(department, scale);
        // Counts the keys of this department and scale that meet one more condition. The condition
        // is passed as fixed SQL text, not as a value.
        const auto count = [&](const char* condition) {
            return CountOf(db::Sql("SELECT COUNT(*) AS CONTEGGIO FROM RKEYTAB WHERE %1 AND %2")
                               .part(where)
                               .part(db::Sql(condition)));
        };
        // NUMFIX is 136 less every key whose type is not 1, so types outside 1 to 4 reduce it too.
        // With 1 operator, 3 tare and 4 department keys and no other types, notFixed is 8: NUMFIX
        // becomes 128, NUMOPE 2 because of its minimum, NUMTAR 3 and NUMDEP 4.
        const qint64 notFixed = count("KEYTYPE <> 1"), operators = count("KEYTYPE = 2"), tares = count("KEYTYPE = 3"),
                     deps = count("KEYTYPE = 4");
        // Built before the transaction starts, so a list that does not fit ends the save while the
        // old RKEY row is still untouched.
        const std::optional<QString> coddep = DepartmentKeys(StoredDepartmentKeys(department, scale));
        if (!coddep)
            return false;
        db::Transaction transaction;
        db::Execute(db::Sql("DELETE FROM RKEY WHERE %1").part(where));
        db::Execute(db::Sql("INSERT INTO RKEY (CODREP, BILANCIA, KEYBOARD, NUMFIX, NUMOPE, NUMTAR, NUMDEP, CODDEP, "
                            "FKEY) VALUES (%1, %2, %3, %4, %5, %6, %7, '%8', '%9')")
                        .number(department)
                        .number(scale)
                        .number(keyboard)
                        .number(136 - notFixed)
                        .number(std::max<qint64>(operators, 2))
                        .number(tares)
                        .number(deps)
                        .text(*coddep)
                        .text(OptionWordOf(options)));
        transaction.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<OperatorKey> LoadOperatorKey(const QString& department, const QString& scale, const QString& key)
{
    ui::HourglassScope hourglass;
    try {
        db::Recordset rs = db::Select(
            db::Sql("SELECT * FROM RKEYTAB WHERE %1 AND KEYNUM = %2").part(KeyWhere(department, scale)).number(key));
        if (rs.eof())
            return std::nullopt;
        // Department, scale and key are returned as the caller passed them; only the type and the
        // codes come from the row. COD1 to COD4 go to codes[0] to codes[3], with NULL read as 0.
        OperatorKey k{department, scale, key, Number(rs.field(QStringLiteral("KEYTYPE"))), {}};
        for (int i = 0; i < 4; ++i)
            k.codes[size_t(i)] = Number(rs.field(QStringLiteral("COD%1").arg(i + 1)));
        return k;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::map<QString, bool>> LoadOperatorOptions(const QString& department, const QString& scale)
{
    try {
        // A blank department counts as 0 too, and the search then goes by the scale alone.
        const bool anyDepartment = basic::Val(department) <= 0;
        const db::Sql sql = anyDepartment ? db::Sql("SELECT FKEY FROM RKEY WHERE BILANCIA = %1").number(scale)
                                          : db::Sql("SELECT FKEY FROM RKEY WHERE %1").part(KeyWhere(department, scale));
        const auto fkey = db::SelectField(sql, QStringLiteral("FKEY"));
        // A blank FKEY is treated like a missing row, so the caller can tell "nothing stored" from
        // a stored word with all options off.
        if (!fkey || records::Plain(*fkey).trimmed().isEmpty())
            return std::nullopt;
        return OptionsOf(records::Plain(*fkey).trimmed());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Looks at the scale only, whatever the department. A failed query gives "" as well, the same as a
// scale without a row.
QString LoadKeyType(const QString& scale)
{
    try {
        const auto v = db::SelectField(db::Sql("SELECT KEYBOARD FROM RKEY WHERE BILANCIA = %1").number(scale),
                                       QStringLiteral("KEYBOARD"));
        return v ? records::Plain(*v) : QString();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace talvero::keys
