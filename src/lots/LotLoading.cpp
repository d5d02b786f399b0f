/*
 * Fills a LotEntry from RTRC in two steps. LoadColonne takes the column row, the one with short
 * code 0, and sets titles, codes, kind flags and which slots can be edited. LoadData then puts the
 * texts, waste and totals of one row into the entry, or has ClearMask empty it when no row is
 * found. For a lot, LoadData relies on the codes and flags already in the columns, so LoadColonne
 * has to come first.
 */
#include "lots/LotLoading.h"

#include "common/RowValues.h"
#include "common/SettingDerived.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "lots/LotDuplicates.h"
#include "lots/LotRegister.h"
#include "lots/LotRow.h"

namespace talvero::lots {

namespace {

// Pair n (1..30) of a NORM or MACI text is set.
bool pairSet(const QString& flags, int n) { return flags.mid(2 * n - 2, 2) == QLatin1String("AA"); }

void takeKindFlags(LotEntry& entry, const QString& norm, const QString& maci)
{
    for (int n = 1; n <= 30; ++n) {
        // Pairs lie two characters each from the start: pair 1 at offset 0, pair 3 at offset 4. A
        // text too short for a pair gives an empty piece, so the flag becomes false.
        entry.columns[n - 1].packaged = pairSet(norm, n);
        entry.columns[n - 1].minced = pairSet(maci, n);
    }
}

// A read that failed: false, or the error raised when another station holds the database (the
// caller tells it as such).
bool failed(const basic::BasicError& error)
{
    // The bare throw passes on the exception being handled, so this function may only be called
    // from inside a catch block.
    if (db::IsBusyError(error))
        throw;
    return false;
}

}  // namespace

bool LoadColonne(LotEntry& entry, int16_t riga)
{
    ui::HourglassScope hourglass;
    try {
        // Only the first record is used, so the lowest rowid counts if several rows match.
        db::Recordset rs = db::Select(
            db::Sql("SELECT * FROM RTRC WHERE RIGA = 0 AND %1 ORDER BY +rowid").part(db::Sql(LotPlaceCondition(entry))));
        if (rs.eof()) {
            entry.insertEnabled = true;
            entry.pqcEnabled = entry.otherEnabled = false;
            return true;
        }
        const QString norm = common::TextOr(rs, QStringLiteral("NORM"));
        const QString maci = common::TextOr(rs, QStringLiteral("MACI"));
        const bool ean128 = settings::setup().EAN128 != 0;
        for (int n = 1; n <= 30; ++n) {
            LotColumn& column = entry.columns[n - 1];
            LotSlotLayout& slot = entry.layout[n - 1];
            const QString stored = common::TextOr(rs, LotRow::textColumn(n));
            // For a lot the stored text is a title and column.text stays untouched; for row 0 the
            // same text is what gets edited, so it goes to column.text under a numbered title.
            if (riga != 0) {
                slot.title = stored;
                if (common::IsPQC())
                    entry.pqcEnabled = entry.otherEnabled = true;
                slot.definitionsEnabled = false;
            } else {
                slot.title = QStringLiteral("Colonna %1").arg(n);
                slot.codesShown = true;
                slot.definitionsEnabled = true;
                column.text = stored;
            }
            column.code = common::TextOr(rs, LotRow::codeColumn(n));
            column.bcode = common::TextOr(rs, LotRow::secondCodeColumn(n));
            const bool inUse = !basic::Trim(slot.title).isEmpty();
            // A lone dot keeps a column in use without a name of its own: column 4 then shows
            // "Colonna 4".
            if (inUse && basic::Trim(slot.title) == QLatin1String("."))
                slot.title = QStringLiteral("Colonna %1").arg(n);
            slot.shown = inUse;
            if (ean128)
                slot.codesShown = inUse;
            column.packaged = pairSet(norm, n);
            column.minced = pairSet(maci, n);
            // A lot has no column that row 0 leaves untitled: no code fills it, no kind asks for it.
            if (riga != 0 && !inUse) {
                column.code.clear();
                column.bcode.clear();
                column.packaged = column.minced = false;
            }
        }
        entry.description.clear();
        // Runs after the loop because it sets all three enable marks from entry.row and so
        // overrides what the loop set.
        SetKeyTrace(entry);
        return true;
    } catch (const basic::BasicError& error) {
        return failed(error);
    }
}

bool LoadData(LotEntry& entry, int16_t riga, int32_t serialNumber)
{
    ui::HourglassScope hourglass;
    try {
        // A serial number finds its lot whatever STATUS or place it has; without one the row must
        // be live and meet the entry's place condition.
        const db::Sql which = riga != 0 && serialNumber != 0
                                  ? db::Sql("SELECT * FROM RTRC WHERE SERIALNUMBER = %1").number(qint64(serialNumber))
                                  : db::Sql("SELECT * FROM RTRC WHERE RIGA = %1 AND STATUS < 10 AND %2 ORDER BY +rowid")
                                        .number(qint64(riga))
                                        .part(db::Sql(LotPlaceCondition(entry)));
        db::Recordset rs = db::Select(which);
        if (rs.eof()) {
            ClearMask(entry, false);
            return true;
        }
        const auto& s = settings::setup();
        const QString kind = common::LongOr(rs, QStringLiteral("PQCCOL")) == 0 ? s.MacinatoRaw : s.ConfezionatoRaw;
        entry.print.Denominazione = basic::Trim(kind).isEmpty() ? QString() : kind;
        for (int n = 1; n <= 30; ++n)
            entry.columns[n - 1].text = common::TextOr(rs, LotRow::textColumn(n));
        entry.setWaste(common::TextOr(rs, QStringLiteral("PERSFRIDO"), QStringLiteral("0")));
        // Also stores the row's serial number in the entry, so that what follows refers to this
        // lot.
        LoadTotaleREG(entry, common::TextOr(rs, QStringLiteral("SERIALNUMBER")), false);
        entry.setMeasuredWeight(QStringLiteral("0"));
        entry.setLabelWeight(QStringLiteral("0"));
        entry.setTypedWeight(QStringLiteral("0"));
        // A Null INSMAN counts as typed by hand.
        entry.manualEntry = common::IsNullField(rs, QStringLiteral("INSMAN")) || common::LongOr(rs, QStringLiteral("INSMAN")) != 0;
        if (riga == 0)
            takeKindFlags(entry, common::TextOr(rs, QStringLiteral("NORM")), common::TextOr(rs, QStringLiteral("MACI")));
        entry.description = common::TextOr(rs, QStringLiteral("DESSHS"));
        return true;
    } catch (const basic::BasicError& error) {
        return failed(error);
    }
}

void ClearMask(LotEntry& entry, bool resetShortcode)
{
    (void)resetShortcode;  // every caller keeps the row field
    for (LotColumn& column : entry.columns)
        column.text.clear();
    entry.description.clear();
    entry.setWaste(QStringLiteral("0"));
    entry.setMeasuredWeight(QStringLiteral("0"));
    entry.setLabelWeight(QStringLiteral("0"));
    entry.setTypedWeight(QStringLiteral("0"));
    // The reset makes this a plain zeroing without a query, and the "0" takes the previous lot's
    // serial number out of the entry.
    LoadTotaleREG(entry, QStringLiteral("0"), true);
    entry.manualEntry = false;
}

}  // namespace talvero::lots
