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

namespace {

// The layout and the lot of the row; false when a read failed, the database held raised.
bool readRow(LotEntry& entry)
{
    for (int n = 1; n <= 30; ++n) {
        entry.layout[n - 1].title = QStringLiteral("Colonna %1").arg(n);
        entry.layout[n - 1].missing = false;
    }
    const int16_t riga = rowNumber(entry.row);
    bool layout = false;
    if (riga > 0) {
        SetKeyTrace(entry);
        layout = LoadColonne(entry, riga);
        entry.specialEnabled = true;
        entry.fieldsEnabled = true;
    } else {
        entry.specialEnabled = false;
        layout = LoadColonne(entry, 0);
        // The key rule first: the column definitions change only in service mode, F1 with them.
        SetKeyTrace(entry);
        entry.insertEnabled = entry.fieldsEnabled = service::ServiceMode;
    }
    if (common::LogTraceOn)
        return layout;
    return LoadData(entry, riga, 0) && layout;
}

void tellReadError()
{
    ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni"), ui::mb::Critical,
               QStringLiteral("Errore"));
}

}  // namespace

bool ChooseRow(LotEntry& entry)
{
    if (entry.row.isEmpty())
        return true;
    entry.rowUnread = true;
    const bool read = readRow(entry);
    entry.rowUnread = !read;
    if (!read && !common::LogTraceOn)
        tellReadError();
    return read;
}

bool RereadRow(LotEntry& entry)
{
    if (!entry.rowUnread)
        return true;
    LotEntry read = entry;
    const bool readAgain = !entry.row.isEmpty() && readRow(read);
    // A read that failed after the lot was loaded still leaves that lot in hand.
    entry.serialNumber = read.serialNumber;
    if (!readAgain) {
        tellReadError();
        return false;
    }
    // The row as read, with what the window shows typed put back: the texts, the description,
    // the weights and, on row 0, the codes and kind flags being defined (on a lot row 0 locks them).
    const bool lotRow = rowNumber(entry.row) > 0;
    for (int i = 0; i < 30; ++i) {
        LotColumn& column = read.columns[i];
        column.text = entry.columns[i].text;
        if (!lotRow)
            column = entry.columns[i];
    }
    read.description = entry.description;
    read.setWaste(entry.waste());
    read.setLabelWeight(entry.labelWeight());
    read.setMeasuredWeight(entry.measuredWeight());
    read.setTypedWeight(entry.typedWeight());
    read.manualEntry = entry.manualEntry;
    read.rowUnread = false;
    entry = read;
    return true;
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
