#include "settings/DemoCountries.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/files/TextFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace talvero::settings {

namespace {

[[noreturn]] void missing(const QString& file)
{
    throw basic::BasicError(files::err::PathFileAccess,
                            QStringLiteral("Codici ISO dei paesi non trovati o illeggibili: %1. Installare il pacchetto "
                                           "iso-codes (sudo apt-get install iso-codes) e ripetere la preparazione.")
                                .arg(QDir::toNativeSeparators(file)));
}

QByteArray readWhole(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        missing(name);
    return file.readAll();
}

// A gettext catalogue (.mo): original and translated strings, each table of (length, offset)
// pairs; the magic number tells the byte order. Entries with a context or plural forms keep
// their first form.
QHash<QString, QString> readCatalogue(const QString& name)
{
    const QByteArray data = readWhole(name);
    const auto word = [&](qsizetype at, bool little) -> quint32 {
        if (at < 0 || at + 4 > data.size())
            missing(name);
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    const bool little = word(0, true) == 0x950412deU;
    if (!little && word(0, false) != 0x950412deU)
        missing(name);
    const auto text = [&](quint32 table, quint32 i) {
        const quint32 length = word(qsizetype(table) + 8 * qsizetype(i), little);
        const quint32 offset = word(qsizetype(table) + 8 * qsizetype(i) + 4, little);
        if (qsizetype(offset) + qsizetype(length) > data.size())
            missing(name);
        return QString::fromUtf8(data.constData() + offset, qsizetype(length)).section(QChar(0), 0, 0);
    };
    const quint32 count = word(8, little), originals = word(12, little), translations = word(16, little);
    QHash<QString, QString> names;
    for (quint32 i = 0; i < count; ++i)
        if (const QString original = text(originals, i); !original.isEmpty())
            names.insert(original, text(translations, i));
    return names;
}

}  // namespace

IsoCodesFiles DistributionIsoCodes()
{
    return {QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"),
            QStringLiteral("/usr/share/locale/it/LC_MESSAGES/iso_3166-1.mo")};
}

int FillCountries(const IsoCodesFiles& files)
{
    const QJsonArray countries =
        QJsonDocument::fromJson(readWhole(files.countries)).object().value(QStringLiteral("3166-1")).toArray();
    if (countries.isEmpty())
        missing(files.countries);
    const QHash<QString, QString> italian = readCatalogue(files.italianNames);
    db::Transaction transaction;
    for (const QJsonValue& value : countries) {
        const QJsonObject c = value.toObject();
        const QString english = c.value(QStringLiteral("name")).toString();
        const QString name = italian.value(english);
        db::Execute(db::SqlRow(QStringLiteral("TRCISO"))
                        .text(QStringLiteral("CODISON"), c.value(QStringLiteral("numeric")).toString(), 3)
                        .text(QStringLiteral("CODISOA1"), c.value(QStringLiteral("alpha_2")).toString(), 2)
                        .text(QStringLiteral("CODISOA2"), c.value(QStringLiteral("alpha_3")).toString(), 3)
                        .text(QStringLiteral("DESISO"), (name.isEmpty() ? english : name).toUpper(), 27)
                        .insert());
    }
    transaction.commit();
    return int(countries.size());
}

}  // namespace talvero::settings
