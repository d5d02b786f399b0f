#include "upgrade/KeyboardSeeds.h"

namespace talvero::db::upgrade {

namespace {

// The seed descriptions hold no apostrophe, so they stand between quotes as they are.
QString values(const KeySeed& seed)
{
    return QStringLiteral("VALUES (%1,'%2',%3)")
        .arg(QString::number(seed.code), QLatin1String(seed.description), QString::number(seed.value));
}

}  // namespace

QString KeyboardInsert(const KeySeed& seed)
{
    return QStringLiteral("INSERT INTO KEYBOARD (CODICE,DESKEY,NUMKEY) ") + values(seed);
}

QString KeyTypeInsert(const KeySeed& seed)
{
    return QStringLiteral("INSERT INTO KEYTYPE (CODICE,DESKEY,FVALUE) ") + values(seed) + QLatin1Char(';');
}

}  // namespace talvero::db::upgrade
