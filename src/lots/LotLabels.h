#pragma once
#include "platform/serial/SerialPort.h"
#include "lots/LotEntry.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace talvero::common {
class LinePrinter;
}

namespace talvero::lots {

// What the lot labels print on: a new serial port for the PW72 label printer, the system
// printer, the label-count dialog (NETIC: answers the copies, 0 for none) and the waits the
// serial printer needs; and the copies of the labels printed on them, as last asked (or
// LabelQty for a lot label not asked), which a closure label not asked prints again.
struct LabelDevices {
    std::function<std::unique_ptr<serial::SerialPort>()> port;
    common::LinePrinter* printer = nullptr;
    std::function<int16_t()> askQuantity;
    std::function<void(int ms)> wait;
    int16_t copies = 0;  // NumeroLabel
};

// Results of the closure label.
namespace closure {
inline constexpr int16_t Printed = 0;
inline constexpr int16_t Abandoned = 1;  // no copies chosen
inline constexpr int16_t Failed = 2;  // printer missing, print error, printer not given back
}  // namespace closure

// The PW72 port settings of the stored codes (speed, parity, data and stop bits, software flow
// control); nullopt for a code outside its table.
std::optional<serial::PortSettings> PW72PortSettings();

// The label of the lot shown: after the weighing just saved (onMemo) or as a reprint with the
// lot's totals, on the printer TipoStampanteTracciabilita names; asks the copies first when told.
void StampaLabel(LotEntry& entry, LabelDevices& devices, bool onMemo, bool askQuantity);
void StampaLabelNew(LotEntry& entry, LabelDevices& devices, bool onMemo, bool askQuantity);
void StampaLabelPrinter(LotEntry& entry, LabelDevices& devices, bool onMemo, bool askQuantity);
// The closure label of the lot in the entry's print values and columns, on LabelPrinterName.
int16_t StampaChiusuraLabelPrinter(LotEntry& entry, LabelDevices& devices, bool askQuantity);

}  // namespace talvero::lots
