/*
 * Builds the list of character codes and entity names in memory, once, and writes it row by row
 * into a newly created ISO8859 table through the run's error rule.
 */
#include "upgrade/ladder/Iso8859Seed.h"

#include "upgrade/UpgradeRun.h"

#include <QStringList>

namespace talvero::db::upgrade {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QList<std::pair<int, QString>>& Iso8859Entities()
{
    static const QList<std::pair<int, QString>> entities = [] {
        QList<std::pair<int, QString>> list = {{34, QStringLiteral("quot")},
                                               {38, QStringLiteral("amp")},
                                               {60, QStringLiteral("lt")},
                                               {62, QStringLiteral("gt")}};
        // 160 to 255 in code order.
        const QStringList latin1 =
            QStringLiteral(
                "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr "
                "deg plusmn sup2 sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest "
                "Agrave Aacute Acirc Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml "
                "ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig "
                "agrave aacute acirc atilde auml aring aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml "
                "eth ntilde ograve oacute ocirc otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml")
                .split(QLatin1Char(' '));
        // The code comes from the word's position alone: nbsp at 0 gives 160, Agrave at 32 gives
        // 192, yuml at 95 gives 255. A word added or left out would shift the codes of those after
        // it.
        for (int i = 0; i < latin1.size(); ++i)
            list.append({160 + i, latin1[i]});
        // Adds the ampersand but no closing semicolon, so quot is stored as &quot.
        for (auto& entry : list)
            entry.second.prepend(QLatin1Char('&'));
        return list;
    }();
    return entities;
}

void FillIso8859(UpgradeRun& run)
{
    run.connection(QStringLiteral("CREATE TABLE ISO8859(CODASCII INTEGER,CODIFICA TEXT(20));"));
    // The names hold no apostrophe, so they can stand in the quoted literal as they are.
    for (const auto& [code, name] : Iso8859Entities())
        run.connection(QStringLiteral("INSERT INTO ISO8859 VALUES(%1, '%2');").arg(QString::number(code), name));
}

}  // namespace talvero::db::upgrade
