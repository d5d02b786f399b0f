#pragma once
#include <cstdint>

// The importer's file kinds by number: a kind's row in ImportKinds() sits at its number, its
// reader is installed under it and the run keeps it as the selection. Written here once; the
// rows, the readers and the tests name them.
namespace talvero::importer::kinds {

inline constexpr int16_t None = 0;
inline constexpr int16_t PluSeq130 = 1;  // "4PLU-SEQ", records of 130
inline constexpr int16_t TrcSeq = 2;
inline constexpr int16_t TrbSeq = 3;
inline constexpr int16_t PluSeq128 = 4;  // "4PLU-SEQ", records of 128, chosen only with NOCONTROL.TXT
inline constexpr int16_t PluCorl = 5;
inline constexpr int16_t ManBil = 6;
inline constexpr int16_t Lista5Acq = 7;
inline constexpr int16_t Lista5Dat = 8;
inline constexpr int16_t Lista2Acq = 9;
inline constexpr int16_t Lista2Dat = 10;
inline constexpr int16_t Bz00Varp = 11;
inline constexpr int16_t Bz00Vate = 12;
inline constexpr int16_t VarBizPdv = 13;
inline constexpr int16_t VarBizTPdv = 14;
inline constexpr int16_t QkLotti = 15;
inline constexpr int16_t VdLotti = 16;
inline constexpr int16_t TastiPlu = 17;

}  // namespace talvero::importer::kinds
