/*
 * Counts the lots waiting for the scales and prints closure labels for the lots marked CLOSE_LOT =
 * 1. ischiusurelotto looks for a mark and asks; on Yes chiusurelotto loads one marked row at a
 * time into the shared entry, from which the label is printed, and clears the mark once the label
 * is out. The entry's former texts and print values are overwritten on the way, so clearWindow
 * runs at the end.
 */
#include "lots/LotClosures.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "common/lookups/LookupQuery.h"
#include "lots/LotLabels.h"
#include "lots/LotRegister.h"
#include "lots/LotRow.h"

namespace talvero::lots {

namespace {

namespace mb = ui::mb;
const QString kService = QStringLiteral("Messaggio di servizio");

bool settingOn() { return settings::setup().StampaChiusuraTrace != 0; }

// No is the default button, so a bare Enter neither starts the closures nor drops the marks.
bool yes(const QString& question)
{
    return ui::MsgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2, kService) == mb::Yes;
}

// Null becomes an empty text before CStr is reached.
QString textOf(const basic::Variant& v) { return v.isNull() ? QString() : basic::CStr(v); }

}  // namespace

int32_t numtxlotto()
{
    if (!settingOn())
        return 0;
    return lookups::lookup<int32_t>(
        lookups::Pointer::Untouched, 0,
        [] {
            const auto count = db::SelectField(
                db::Sql(QStringLiteral("SELECT COUNT(*) AS N FROM RTRC WHERE ") + db::Flag() + QStringLiteral(" = 1 AND STATUS = 0")),
                QStringLiteral("N"));
            return count ? int32_t(basic::Val(*count)) : 0;
        });
}

bool ischiusurelotto(LotEntry& entry, LabelDevices& devices, const std::function<void()>& clearWindow)
{
    if (!settingOn())
        return false;
    try {
        if (db::Select(db::Sql("SELECT RIGA FROM RTRC WHERE CLOSE_LOT = 1")).eof())
            return false;
    } catch (const basic::BasicError&) {
        // A failed query counts as no lot waiting, so no question is asked.
        return false;
    }
    if (yes(QStringLiteral("Sono stati trovati uno o più lotti non chiusi,\rVuoi effettuare la stampa con le chiusure ?")))
        chiusurelotto(entry, devices, clearWindow);
    // True after a No as well: the result tells that marks were found, not that labels were
    // printed.
    return true;
}

void chiusurelotto(LotEntry& entry, LabelDevices& devices, const std::function<void()>& clearWindow)
{
    if (!settingOn())
        return;
    bool handled = false;
    try {
        db::Recordset rs = db::Select(db::Sql("SELECT * FROM RTRC WHERE CLOSE_LOT = 1 ORDER BY CODREP, CODGM, RIGA, rowid"));
        for (; !rs.eof(); rs.moveNext()) {
            // A row of 0 or less is passed over with its mark left set. It does not count as
            // handled, so the next lot still asks for the copies.
            const int32_t riga = int32_t(basic::Val(rs.field(QStringLiteral("RIGA"))));
            if (riga <= 0)
                continue;
            for (int i = 0; i < 30; ++i)
                entry.columns[i].text = textOf(rs.field(LotRow::textColumn(i + 1)));
            const QString serial = textOf(rs.field(QStringLiteral("SERIALNUMBER")));
            LoadTotaleREG(entry, serial, false);
            entry.print.Riga = int16_t(riga);
            entry.print.Reparto = int16_t(basic::Val(rs.field(QStringLiteral("CODREP"))));
            // The copies are asked for the first lot handled; later ones reuse devices.copies.
            // With three marked lots and 2 typed at the first, each of the three prints 2 copies.
            const int16_t result = StampaChiusuraLabelPrinter(entry, devices, !handled);
            handled = true;
            if (result == closure::Printed) {
                // Cleared lot by lot, straight after its label, so a later failure does not make
                // the labels already out print again.
                db::Execute(db::Sql("UPDATE RTRC SET CLOSE_LOT = 0 WHERE SERIALNUMBER = %1").number(serial));
                continue;
            }
            // Abandoned comes from choosing no copies, so it can arise just at the first lot, the
            // one that asks. A Yes here clears the marks of the whole table with no label printed;
            // a failed print leaves them for the next time.
            if (result == closure::Abandoned
                && yes(QStringLiteral("Stampa abbandonata,\rVuoi effettuare comunque le chiusure ?")))
                db::Execute(db::Sql("UPDATE RTRC SET CLOSE_LOT = 0 WHERE CLOSE_LOT = 1"));
            break;
        }
    } catch (const basic::BasicError&) {
        // A failing statement ends the closures; the marks not yet cleared stay.
    }
    if (handled && clearWindow)
        clearWindow();
}

}  // namespace talvero::lots
