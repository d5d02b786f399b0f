#pragma once
#include <QDateTime>
#include <QString>
#include <concepts>
#include <cstdint>
#include <variant>

namespace talvero::basic {

// The old language's Variant: Empty, Null or a typed value. Converting Null to a number or a
// text raises error 94 ("Utilizzo non valido di Null"), as the old programs relied on.
class Variant {
public:
    enum class Type { Empty, Null, Boolean, Integer, Long, Single, Double, Date, String };

    Variant() = default;  // Empty
    static Variant null();
    Variant(bool v);
    Variant(int16_t v);
    Variant(int32_t v);
    Variant(int64_t v);  // stored as Double when outside 32 bits
    // Other whole-number types (long long, unsigned, 8-bit) go through the 64-bit constructor.
    template <std::integral T>
    requires(
        !std::same_as<
            T,
            bool> && !std::same_as<T, int16_t> && !std::same_as<T, int32_t> && !std::same_as<T, int64_t> && !std::same_as<T, char> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
        Variant(T v)
        : Variant(static_cast<int64_t>(v))
    {}
    Variant(float v);
    Variant(double v);
    Variant(const QDateTime& v);
    Variant(const QDate& v);  // the date at midnight
    Variant(const QString& v);
    Variant(const char* v);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNumber() const;  // Boolean, Integer, Long, Single or Double

    // Conversions with the old language's rules (CBool, CInt, CLng, CSng, CDbl, CStr, CDate), the
    // free functions of Conversions.h. Null raises error 94 in every one. Text is read with the
    // Italian regional settings ("1.234,5"); text that is not a number raises error 13, a value
    // outside the target's range error 6. CInt and CLng round a half to the even neighbour.
    // True is -1. A date is its day number plus the fraction of the day.
    bool toBool() const;  // text: "True"/"False", "Vero"/"Falso" or a number
    int16_t toInt() const;
    int32_t toLong() const;
    float toSingle() const;
    double toDouble() const;
    QString toString() const;  // decimal comma, 7 significant digits for a Single, 15 for a Double;
        // True "Vero"; dates as DateText; Empty ""
    QDateTime toDate() const;  // text as parseRegionalDate

    // The raw stored value, for code that must see it unconverted (the database layer).
    using Storage = std::variant<std::monostate, bool, int16_t, int32_t, float, double, QDateTime, QString>;
    const Storage& storage() const { return value_; }

    bool operator==(const Variant& other) const;

private:
    Type type_ = Type::Empty;
    Storage value_;
};

}  // namespace talvero::basic
