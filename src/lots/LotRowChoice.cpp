#include "lots/LotRowChoice.h"

#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/ServiceMode.h"
#include "state/Setup.h"
#include "state/TraceLogState.h"
#include "lots/LotLoading.h"
#include "lots/LotRegister.h"

namespace talvero::lots {

namespace {

int16_t rowNumber(const QString& row) { return int16_t(basic::Val(basic::Variant(row))); }

}  // namespace

bool ChooseRow(LotEntry& entry)
{
    if (entry.row.isEmpty())
        return true;
    for (int n = 1; n <= 30; ++n) {
        entry.layout[n - 1].title = QStringLiteral("Colonna %1").arg(n);
        entry.layout[n - 1].missing = false;
    }
    const int16_t riga = rowNumber(entry.row);
    if (riga > 0) {
        SetKeyTrace(entry);
        LoadColonne(entry, riga);
        entry.specialEnabled = true;
        entry.fieldsEnabled = true;
    } else {
        entry.specialEnabled = false;
        LoadColonne(entry, 0);
        // The key rule first: the column definitions change only in service mode, F1 with them.
        SetKeyTrace(entry);
        entry.insertEnabled = entry.fieldsEnabled = service::ServiceMode;
    }
    if (common::LogTraceOn)
        return true;
    if (LoadData(entry, riga, 0))
        return true;
    ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni"), ui::mb::Critical,
               QStringLiteral("Errore"));
    return false;
}

void ResetEmptyRegister(LotEntry& entry)
{
    for (int i = 0; i < 30; ++i) {
        LotSlotLayout& slot = entry.layout[i];
        slot.title.clear();
        slot.shown = slot.codesShown = true;
        slot.definitionsEnabled = false;
        LotColumn& column = entry.columns[i];
        column.code.clear();
        column.bcode.clear();
        column.packaged = column.minced = false;
    }
    entry.pqcEnabled = entry.otherEnabled = false;
}

bool RowAboveMaximum(const QString& row) { return basic::Val(basic::Variant(row)) > settings::setup().MaxShortcode; }

}  // namespace talvero::lots
