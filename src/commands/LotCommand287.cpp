/*
 * Sends the lots' short codes with their weight limit and the numbers of their texts, as command
 * 287 when MaxShortcodeTova is 99 and as 302 otherwise. One pass over RTRC serves record, norva
 * and element, which each check the lot's flag for themselves. The text numbers must agree with
 * those Command270QK gives the same lots. No flag is reset here, so this run has to read the table
 * before the resets of Command270QK take effect.
 */
#include "commands/LotCommands.h"

#include "commands/CommandBuilder.h"
#include "commands/LotValues.h"
#include "records/TraceLayouts.h"
#include "common/SettingDerived.h"
#include "db/FlagRule.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/LotState.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "lots/LotUpkeep.h"
#include "records/RecordFields.h"

namespace talvero::commands {

namespace {

class Lot287 final {
public:
    Lot287()
        : s_(settings::setup()), wide_(s_.MaxShortcodeTova != 99), refWidth_(wide_ ? 4 : 2),
          limit_(common::GetMaxShortcodeLimit()), onlyChanges_(lots::ChangedLotsOnly != 0)
    {}

    int16_t command() const { return wide_ ? 302 : 287; }

    QString selection() const
    {
        if (mainwin::BatchJob == QLatin1String("UPDATELOTTI"))
            return QStringLiteral("SELECT * FROM RTRC WHERE (") + QStringLiteral(" (FLGUPD > 0 OR FLAG = 2) AND RIGA > 0")
                + lots::LottiFilter() + QStringLiteral(" AND STATUS < ") + QStringLiteral("6")
                + QStringLiteral(") ORDER BY CODREP,RIGA,CODGM,rowid");
        return QStringLiteral("SELECT * FROM RTRC WHERE RIGA > 0 AND (")
            + (onlyChanges_ ? QStringLiteral(" (%1 > 0 OR FLGUPD > 0) AND ").arg(db::Flag()) : QString())
            + QStringLiteral(" STATUS < ")
            + QStringLiteral("6") + lots::LottiFilter() + QStringLiteral(") ORDER BY CODREP,RIGA,CODGM,rowid");
    }

    // The 287/302 record of the lot (working folder's copy).
    QString record(const Row& row)
    {
        if (KeyNumber(row, QStringLiteral("RIGA")) > limit_)
            return {};
        if (LotFlag(row) == 2)
            return LayoutLotShortcodeDelete(wide_).record(row);
        const QString limit = WeightLimitField(row, false);
        QHash<QString, basic::Variant> values{{QStringLiteral("LIMITE"), basic::Variant(limit)}};
        const QStringList refs = references(row);
        for (int k = 1; k <= 10; ++k)
            values.insert(QStringLiteral("REF") + QString::number(k), basic::Variant(refs.at(k - 1)));
        return LayoutLotShortcode(wide_).record(Overlay(row, values));
    }

    // The 1302 records for the Norva network: a deletion, or the new limit of a lot on the scales.
    QString norva(const Row& row) const
    {
        if (LotFlag(row) == 2)
            return KeyNumber(row, QStringLiteral("RIGA")) > 0 ? Layout1302Delete().record(row) : QString();
        // Only a state change on its own gets past this: with FLAG 1, or on a full send, the 1301
        // record of Command270QK already carries the limit.
        if (!(onlyChanges_ && KeyNumber(row, QStringLiteral("RIGA")) > 0 && ColumnNumber(row, QStringLiteral("FLGUPD")) > 0 && LotFlag(row) == 0))
            return {};
        const QString limit = WeightLimitField(row, false);
        return Layout1302Limit().record(Overlay(row, {{QStringLiteral("LIMITE"), basic::Variant(limit)},
                                                      {QStringLiteral("FLAGLIMITE"), basic::Variant(WeightLimitFlag(limit))}}));
    }

    // A withdrawn lot whose state changed leaves the XML scales.
    static void element(const Row& row, XmlPiece& piece)
    {
        // Lots with FLAG 2 are left out because Lot270::element writes their deletion. The
        // selection stops below STATUS 6, so 4 and 5 are what remains here.
        if (LotFlag(row) == 2 || KeyNumber(row, QStringLiteral("RIGA")) <= 0 || ColumnNumber(row, QStringLiteral("FLGUPD")) <= 0
            || ColumnNumber(row, QStringLiteral("STATUS")) < 4)
            return;
        piece.text() += LotDeletionXml(records::LastDigits(row(QStringLiteral("RIGA")), 4));
    }

private:
    QStringList references(const Row& row)
    {
        const long riga = KeyNumber(row, QStringLiteral("RIGA"));
        const int t = s_.TestiDirettiCompleti;
        QStringList refs;
        if (t > 0) {
            for (int k = 1; k <= 10; ++k) {
                // With t = 4, RIGA 3 refers to texts 9 to 12 and its other six references are 0.
                // When t is above 10, only the lot's first ten texts are referred to.
                const long text = k <= t ? (riga - 1) * t + k : 0;
                // With t = 4, RIGA 25 has texts 97 to 100, and that last one is the first to need
                // a third digit.
                if (text >= 100 && !wide_)
                    logWrap();
                refs << records::LastDigits(basic::Variant(static_cast<int64_t>(text)), refWidth_);
            }
            return refs;
        }
        const LotValues lot = DeriveLot(row);
        // Without numbered direct texts the lot's own RIGA is the reference: a column with text
        // names it, a blank column gets zeros. RIGA 7 with only its first text filled names 7
        // once, then zeros nine times.
        for (int k = 1; k <= 10; ++k) {
            const bool named = !basic::Trim(lot.texts.at(k - 1)).isEmpty();
            refs << (named ? records::LastDigits(row(QStringLiteral("RIGA")), refWidth_) : QString(refWidth_, QLatin1Char('0')));
        }
        return refs;
    }

    // Direct-text numbers above 99 keep their last two digits and name another lot's texts.
    void logWrap()
    {
        if (wrapLogged_)
            return;
        // The mark lives in the object, so a run logs this at most once, however many lots wrap.
        wrapLogged_ = true;
        LogBadRow(287, QStringLiteral("MaxShortcodeTova 99 CON TestiDirettiCompleti %1: TESTI DIRETTI OLTRE 99 INVIATI "
                                      "CON LE ULTIME DUE CIFRE")
                           .arg(s_.TestiDirettiCompleti));
    }

    // The declaration order matters for the constructor: wide_ is worked out from s_, and
    // refWidth_ from wide_.
    const settings::Setup& s_;
    bool wide_;
    int refWidth_;
    long limit_;
    bool onlyChanges_;
    bool wrapLogged_ = false;
};

}  // namespace

bool Command287(transfer::CommandSink& sink)
{
    Lot287 lots;
    CommandSpec spec;
    spec.number = lots.command();
    // element is static and needs no lots; the two lambdas hold lots by reference, so it must live
    // until RunBuilder returns.
    spec.passes = {{.select = lots.selection(),
                    .record = [&lots](const Row& r) { return lots.record(r); },
                    .element = &Lot287::element,
                    .xmlAfterRecord = true,
                    .norvaRecord = [&lots](const Row& r) { return lots.norva(r); }}};
    spec.box = LotCommandBox(QStringLiteral("Command287"));
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
