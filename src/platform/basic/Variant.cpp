#include "platform/basic/Variant.h"

#include "platform/basic/BasicError.h"

#include <cmath>
#include <limits>

namespace talvero::basic {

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
Variant::Variant(const QString& v) : type_(Type::String), value_(v) {}
Variant::Variant(const char* v) : type_(Type::String), value_(QString::fromUtf8(v)) {}

bool Variant::isNumber() const
{
    switch (type_) {
    case Type::Boolean:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
        return true;
    default:
        return false;
    }
}

static void throwIfNull(Variant::Type t)
{
    if (t == Variant::Type::Null)
        throw BasicError(err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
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
    case Type::Date: {
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        const QDateTime& d = std::get<QDateTime>(value_);
        return base.date().daysTo(d.date()) + d.time().msecsSinceStartOfDay() / 86400000.0;
    }
    case Type::String: {
        QString s = std::get<QString>(value_).trimmed();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok)
            throw BasicError(err::TypeMismatch, QStringLiteral("Type mismatch"));
        return d;
    }
    case Type::Null: break;
    }
    return 0;
}

static double roundHalfEven(double d) { return std::nearbyint(d); }

int32_t Variant::toLong() const
{
    const double d = roundHalfEven(toDouble());
    if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
        throw BasicError(err::Overflow, QStringLiteral("Overflow"));
    return static_cast<int32_t>(d);
}

int16_t Variant::toInt() const
{
    const double d = roundHalfEven(toDouble());
    if (d < std::numeric_limits<int16_t>::min() || d > std::numeric_limits<int16_t>::max())
        throw BasicError(err::Overflow, QStringLiteral("Overflow"));
    return static_cast<int16_t>(d);
}

float Variant::toSingle() const { return static_cast<float>(toDouble()); }

bool Variant::toBool() const { return toDouble() != 0; }

QString Variant::toString() const
{
    throwIfNull(type_);
    switch (type_) {
    case Type::Empty: return {};
    case Type::Boolean: return std::get<bool>(value_) ? QStringLiteral("Vero") : QStringLiteral("Falso");
    case Type::Integer: return QString::number(std::get<int16_t>(value_));
    case Type::Long: return QString::number(std::get<int32_t>(value_));
    case Type::Single: return QString::number(std::get<float>(value_), 'g', 7).replace(QLatin1Char('.'), QLatin1Char(','));
    case Type::Double: return QString::number(std::get<double>(value_), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case Type::Date: return std::get<QDateTime>(value_).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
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
        const QString s = std::get<QString>(value_).trimmed();
        for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}) {
            const QDateTime d = QDateTime::fromString(s, QString::fromLatin1(f));
            if (d.isValid())
                return d;
        }
        throw BasicError(err::TypeMismatch, QStringLiteral("Type mismatch"));
    }
    const double d = toDouble();
    const double days = std::floor(d);
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    return base.addDays(static_cast<qint64>(days)).addMSecs(static_cast<qint64>(std::llround((d - days) * 86400000.0)));
}

bool Variant::operator==(const Variant& other) const { return type_ == other.type_ && value_ == other.value_; }

}  // namespace talvero::basic
