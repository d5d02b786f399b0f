#pragma once
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

namespace talvero::basic {

// The old language's Variant: Empty, Null or a typed value. Converting Null to a number or a
// text raises error 94 ("Invalid use of Null"), as the old programs relied on.
class Variant {
public:
    enum class Type { Empty, Null, Boolean, Integer, Long, Single, Double, Date, String };

    Variant() = default;  // Empty
    static Variant null();
    Variant(bool v);
    Variant(int16_t v);
    Variant(int32_t v);
    Variant(int64_t v);  // stored as Double when outside 32 bits
    Variant(float v);
    Variant(double v);
    Variant(const QDateTime& v);
    Variant(const QString& v);
    Variant(const char* v);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNumber() const;  // Boolean, Integer, Long, Single or Double

    // Conversions with the old language's rules (CBool, CInt, CLng, CSng, CDbl, CStr, CDate).
    bool toBool() const;
    int16_t toInt() const;
    int32_t toLong() const;
    float toSingle() const;
    double toDouble() const;
    QString toString() const;  // CStr: Italian decimal comma, 7/15 significant digits
    QDateTime toDate() const;

    // The raw stored value, for code that must see it unconverted (the database layer).
    using Storage = std::variant<std::monostate, bool, int16_t, int32_t, float, double, QDateTime, QString>;
    const Storage& storage() const { return value_; }

    bool operator==(const Variant& other) const;

private:
    Type type_ = Type::Empty;
    Storage value_;
};

}  // namespace talvero::basic
