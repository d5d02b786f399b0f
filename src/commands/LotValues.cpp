/*
 * Turns one lot row into the values the lot commands send, and builds a lot's id and XML deletion.
 * A row is called with a column name and gives the value, so Overlay can wrap one row in another
 * without the readers noticing. settings::setup() also steers the results: LimitePeso,
 * RigaCodiceLotto, PQC and Descrizione_Lotto can change them for the same row. LotDeletionXml
 * joins LotTypes and LotId for a lot number its caller passes in.
 */
#include "commands/LotValues.h"

#include "common/SettingDerived.h"
#include "common/XmlEntities.h"
#include "db/FlagRule.h"
#include "lots/LotRow.h"
#include "commands/XmlPiece.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "records/RecordFields.h"

#include <cmath>

namespace talvero::commands {

namespace {
QString textOf(const basic::Variant& v) { return v.isNull() ? QString() : v.toString(); }
}  // namespace

bool ColumnInUse(const basic::Variant& pairs, int n)
{
    // The 60 zeros let a short or null text be read up to column 30. With "0110", column 2 takes
    // the pair "10" and is in use, while column 3 falls in the padding, reads "00" and is not.
    const QString pair = (textOf(pairs) + QString(60, QLatin1Char('0'))).mid(2 * n - 2, 2);
    bool number = false;
    const int value = pair.toInt(&number);
    return !number || value > 0;
}

double LotFlag(const Row& row) { return db::FlagValue(row(QStringLiteral("FLAG"))); }

LotValues DeriveLot(const Row& row)
{
    LotValues v;
    const basic::Variant riga = row(QStringLiteral("RIGA"));
    const long rigaNumber = basic::CLng(riga);
    const bool readFlags = common::IsPQC() && rigaNumber != 0;
    v.lastUsed = 0;
    for (int n = 1; n <= 30; ++n) {
        v.packed[n] = !readFlags || ColumnInUse(row(QStringLiteral("NORM")), n);
        v.minced[n] = !readFlags || ColumnInUse(row(QStringLiteral("MACI")), n);
        if (v.packed[n] || v.minced[n])
            v.lastUsed = n;
    }
    if (v.lastUsed == 0)
        v.lastUsed = 1;
    const basic::Variant kind = row(QStringLiteral("PQCCOL"));
    const QString rigaText = QString::number(rigaNumber);
    // A blanked text is appended too, so the list has 30 entries and column n stays at index n -
    // 1. Kind 1 keeps the packed columns and kind 0 the minced ones; a null or other kind blanks
    // nothing.
    for (int n = 1; n <= 30; ++n) {
        QString text = textOf(row(lots::LotRow::textColumn(n)));
        text.replace(QStringLiteral("@R"), rigaText);
        if (!kind.isNull()) {
            const long k = basic::CLng(kind);
            if ((k == 1 && !v.packed[n]) || (k == 0 && !v.minced[n]))
                text.clear();
        }
        v.texts << text;
    }
    const basic::Variant ref = row(QStringLiteral("REFCOL"));
    const double refValue = ref.isNull() ? 0 : basic::CDbl(ref);
    // In the default rounding mode nearbyint takes a half to the even number: 2.5 gives 2 and 3.5
    // gives 4. Without REFCOL and RigaCodiceLotto, focus keeps its initial 1.
    if (refValue != 0)
        v.focus = static_cast<int16_t>(std::nearbyint(refValue));
    else if (settings::setup().RigaCodiceLotto != 0)
        v.focus = settings::setup().RigaCodiceLotto;
    v.lotNumber = records::LastDigits(basic::Variant(static_cast<int64_t>(rigaNumber)), common::GetShortcodeDigits());
    return v;
}

QString WeightLimitField(const Row& row, bool zeroForRowZero)
{
    const basic::Variant limit = row(QStringLiteral("LIMIT1"));
    // These tests come before the one on STATUS, so a lot at STATUS 4 without a limit still gives
    // zeros, and WeightLimitFlag then gives "00".
    if ((zeroForRowZero && basic::CLng(row(QStringLiteral("RIGA"))) == 0) || limit.isNull() || basic::CLng(limit) == 0
        || settings::setup().LimitePeso == 0)
        return QStringLiteral("0000000");
    if (ColumnNumber(row, QStringLiteral("STATUS")) >= 4)
        return QStringLiteral("0000001");
    return records::LastDigits(limit, 7);
}

QString WeightLimitFlag(const QString& field) { return field.toLongLong() > 0 ? QStringLiteral("02") : QStringLiteral("00"); }

Row Overlay(const Row& row, const QHash<QString, basic::Variant>& values)
{
    // Both captures are copies, so the new row does not depend on the lifetime of the arguments. A
    // name present with a null value still hides the row's own column.
    return [row, values](const QString& name) {
        const auto it = values.constFind(name);
        return it != values.constEnd() ? *it : row(name);
    };
}

ErrorBox LotCommandBox(const QString& name)
{
    return {name, common::ErrorBoxForm::Debug()};
}

bool FitsRequest(const Row& row, int16_t command)
{
    const long riga = basic::CLng(row(QStringLiteral("RIGA")));
    if (riga <= 999)
        return true;
    // Its first three digits would name one lot and its last three another.
    LogBadRow(command, QStringLiteral("REPARTO %1 LOTTO %2: CODICE BREVE OLTRE 999, NESSUN COMANDO 289")
                           .arg(basic::CLng(row(QStringLiteral("CODREP"))))
                           .arg(riga));
    return false;
}

QStringList LotTypes()
{
    const settings::Setup& s = settings::setup();
    if (s.PQC == 2)
        return {s.Confezionato, s.Macinato};
    return {QStringLiteral("CONFEZIONATO")};
}

QString LotId(const QString& lotNumber)
{
    return common::EncodeXmlText(basic::Variant(settings::setup().Descrizione_Lotto)) + lotNumber;
}

QString LotDeletionXml(const QString& lotNumber)
{
    XmlPiece piece;
    piece.start(QStringLiteral("proof_of_origin_lots"));
    // With PQC 2 the same lot id goes out in two delete elements, one for each type.
    for (const QString& type : LotTypes())
        piece.start(QStringLiteral("proof_of_origin_lot"), QStringLiteral("delete"))
            .child(QStringLiteral("proof_of_origin_type"), type)
            .child(QStringLiteral("lot_id"), LotId(lotNumber))
            .end(QStringLiteral("proof_of_origin_lot"));
    piece.end(QStringLiteral("proof_of_origin_lots"));
    return piece.text();
}

}  // namespace talvero::commands
