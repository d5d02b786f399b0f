#pragma once
#include <QString>
#include <array>

namespace talvero::keys {

// The kinds of a fixed key of a scale's keyboard, as FISSI2.TIPOFUNZIONE holds them: the key
// function value written as hex digits with a trailing "H".
enum class FixedKeyKind { None, FixedFunction, ProgrammableFunction, Plu, Operator, Tare, Department };

struct FixedKeyKindRow {
    FixedKeyKind kind;
    const char* code;  // TIPOFUNZIONE
    int functionValue;  // KEYTYPE.FVALUE of the kind
    const char* caption;  // as the keyboard layout window lists it
};

inline constexpr std::array<FixedKeyKindRow, 7> kFixedKeyKinds = {{
    {FixedKeyKind::None, "000H", 0, "Nessun valore"},
    {FixedKeyKind::FixedFunction, "200H", 512, "Tasto funzione fisso"},
    {FixedKeyKind::ProgrammableFunction, "400H", 1024, "Tasto funzione programmabile"},
    {FixedKeyKind::Plu, "600H", 1536, "Tasto fisso - normale"},
    {FixedKeyKind::Operator, "800H", 2048, "Tasto operatore"},
    {FixedKeyKind::Tare, "A00H", 2560, "Tasto tara"},
    {FixedKeyKind::Department, "C00H", 3072, "Tasto reparto"},
}};

inline QString FixedKeyKindCode(FixedKeyKind kind)
{
    return QString::fromLatin1(kFixedKeyKinds[static_cast<size_t>(kind)].code);
}

}  // namespace talvero::keys
