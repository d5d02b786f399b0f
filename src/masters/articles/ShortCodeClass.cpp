/*
 * Translates between the entries of the class box and the class codes stored in table SHCODE.
 * kClasses fixes the order of the entries, ShortCodeClassOf turns an index into the code that
 * InsShs writes, and LoadShs turns the stored code back into an index.
 */
#include "masters/articles/ShortCodeClass.h"

#include "db/Sql.h"

#include <exception>

namespace talvero::masters::articles {

namespace {
// The position in kClasses is the entry index. LoadShs repeats these positions in its switch, so a
// reordered or added entry needs the same change there.
struct ClassEntry {
    const char* text;
    const char* code;
};
// 102 comes before 101, as the scales' documentation lists them.
constexpr ClassEntry kClasses[] = {{"000 - NO", "0"},
                                   {"102 - SI, per codice breve", "102"},
                                   {"101 - Per testi diretti o secondo stile", "101"},
                                   {"104 - Per genere merceologico Norva / obbligo ins.", "104"}};
}  // namespace

QStringList ShortCodeClassEntries()
{
    QStringList entries;
    for (const ClassEntry& c : kClasses)
        entries << QString::fromUtf8(c.text);
    return entries;
}

QString ShortCodeClassOf(int entry)
{
    // Takes the -1 of a combo box with no selection, and the caller can skip an empty class.
    if (entry < 0 || entry >= int(std::size(kClasses)))
        return {};
    return QString::fromUtf8(kClasses[entry].code);
}

bool InsShs(db::Connection& connection, const QString& codRep, const QString& codPlu, const QString& gMerce,
            const QString& trcType)
{
    try {
        db::ReplaceRow(connection, db::SqlRow(QStringLiteral("SHCODE"))
                                       .key(QStringLiteral("CODREP"), codRep, db::KeyKind::Number)
                                       .key(QStringLiteral("CODPLU"), codPlu, db::KeyKind::Number)
                                       .number(QStringLiteral("GMERCE"), gMerce)
                                       .number(QStringLiteral("SHCODE"), trcType)
                                       .number(QStringLiteral("FLAG"), 1));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int16_t LoadShs(const QString& codRep, const QString& codPlu)
{
    try {
        const auto stored = db::SelectField(
            db::Sql("SELECT * FROM SHCODE WHERE CODREP = %1 AND CODPLU = %2").number(codRep).number(codPlu),
            QStringLiteral("SHCODE"));
        if (!stored || stored->isNull())
            return 0;
        // Returns box positions, not codes: entry 1 writes "102", and a stored 102 comes back as
        // 1.
        switch (stored->toLong()) {
        case 102: return 1;
        case 101: return 2;
        case 104: return 3;
        default: return 0;
        }
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace talvero::masters::articles
