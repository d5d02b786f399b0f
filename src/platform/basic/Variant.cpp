#include "platform/basic/Variant.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/basic/Regional.h"

#include <cmath>
#include <limits>

namespace talvero::basic {

namespace {

void throwIfNull(Variant::Type t)
{
    if (t == Variant::Type::Null)
        raiseError(err::InvalidUseOfNull);
}

template <typename T>
T roundedInto(double d)
{
    const double r = roundHalfEven(d);
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()))
        raiseError(err::Overflow);
    return static_cast<T>(r);
}

double textToDouble(const QString& text)
{
    double v = 0;
    switch (parseRegionalNumber(text, v)) {
    case NumberParse::Ok: return v;
    case NumberParse::Overflow: raiseError(err::Overflow);
    case NumberParse::NotANumber: break;
    }
    raiseError(err::TypeMismatch);
}

}  // namespace

Variant Variant::null()
{
    Variant v;
    v.type_ = Type::Null;
    return v;
}

Variant::Variant(bool v) : type_(Type::Boolean), value_(v) {}
Variant::Variant(int16_t v) : type_(Type::Integer), value_(v) {}
Variant::Variant(int32_t v) : type_(Type::Long), value_(v) {}
Variant::Variant(int64_t v)
{
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
        type_ = Type::Long;
        value_ = static_cast<int32_t>(v);
    } else {
        type_ = Type::Double;
        value_ = static_cast<double>(v);
    }
}
Variant::Variant(float v) : type_(Type::Single), value_(v) {}
Variant::Variant(double v) : type_(Type::Double), value_(v) {}
Variant::Variant(const QDateTime& v) : type_(Type::Date), value_(v) {}
Variant::Variant(const QDate& v) : type_(Type::Date), value_(QDateTime(v, QTime(0, 0))) {}
Variant::Variant(const QString& v) : type_(Type::String), value_(v) {}
Variant::Variant(const char* v) : type_(Type::String), value_(QString::fromUtf8(v)) {}

bool Variant::isNumber() const
{
    switch (type_) {
    case Type::Boolean:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double: return true;
    default: return false;
    }
}

double Variant::toDouble() const
{
    throwIfNull(type_);
    switch (type_) {
    case Type::Empty: return 0;
    case Type::Boolean: return std::get<bool>(value_) ? -1 : 0;
    case Type::Integer: return std::get<int16_t>(value_);
    case Type::Long: return std::get<int32_t>(value_);
    case Type::Single: return std::get<float>(value_);
    case Type::Double: return std::get<double>(value_);
    case Type::Date: return DateToNumber(std::get<QDateTime>(value_));
    case Type::String: return textToDouble(std::get<QString>(value_));
    case Type::Null: break;
    }
    return 0;
}

int32_t Variant::toLong() const { return roundedInto<int32_t>(toDouble()); }

int16_t Variant::toInt() const { return roundedInto<int16_t>(toDouble()); }

float Variant::toSingle() const
{
    if (type_ == Type::Single)
        return std::get<float>(value_);
    const double d = toDouble();
    if (std::abs(d) > std::numeric_limits<float>::max())
        raiseError(err::Overflow);
    return static_cast<float>(d);
}

bool Variant::toBool() const
{
    if (type_ == Type::String) {
        const QString s = std::get<QString>(value_).trimmed();
        for (const char* word : {"True", "Vero"})
            if (s.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                return true;
        for (const char* word : {"False", "Falso"})
            if (s.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                return false;
    }
    return toDouble() != 0;
}

QString Variant::toString() const
{
    throwIfNull(type_);
    switch (type_) {
    case Type::Empty: return {};
    case Type::Boolean: return std::get<bool>(value_) ? QStringLiteral("Vero") : QStringLiteral("Falso");
    case Type::Integer: return QString::number(std::get<int16_t>(value_));
    case Type::Long: return QString::number(std::get<int32_t>(value_));
    case Type::Single: return significantText(std::get<float>(value_), 7, regional::DecimalSeparator);
    case Type::Double: return significantText(std::get<double>(value_), 15, regional::DecimalSeparator);
    case Type::Date: return DateText(std::get<QDateTime>(value_));
    case Type::String: return std::get<QString>(value_);
    case Type::Null: break;
    }
    return {};
}

QDateTime Variant::toDate() const
{
    throwIfNull(type_);
    if (type_ == Type::Date)
        return std::get<QDateTime>(value_);
    if (type_ == Type::String) {
        const QDateTime d = parseRegionalDate(std::get<QString>(value_));
        if (!d.isValid())
            raiseError(err::TypeMismatch);
        return d;
    }
    return DateFromNumber(toDouble());
}

bool Variant::operator==(const Variant& other) const { return type_ == other.type_ && value_ == other.value_; }

}  // namespace talvero::basic
