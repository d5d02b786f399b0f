#pragma once
#include <QString>
#include <cstdint>

namespace talvero::common {

// The weight that counts by the setting SorgentePeso: 0 the first above 0 of measured, keyboard,
// label; 1 measured; 2 label; 3 keyboard; other values none. 0 when none counts.
int32_t ScegliPeso(int32_t measured, int32_t keyboard, int32_t label);
// TIPOPESO of the weight ScegliPeso takes: 2 measured, 3 keyboard, 1 label; when none, 3 for
// manual "1", else 1.
int32_t GetTipoPeso(int32_t measured, int32_t keyboard, int32_t label, const QString& manual);
// Text of a weight-entry type.
QString GetDesTipoPeso(int32_t kind);
// Regional text of gross - floor(gross * scrap / 100) (gross when scrap is not above 0).
QString CalcPesoNetto(const QString& gross, const QString& scrap);

}  // namespace talvero::common
