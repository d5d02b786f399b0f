#include "platform/draw/ConfirmationCode.h"

#include <random>
#include <utility>

namespace talvero::draw {

namespace {

FractionSource& source()
{
    static FractionSource current;
    return current;
}

double seededFraction()
{
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

double Fraction() { return source() ? source()() : seededFraction(); }

FractionSource setFractionSource(FractionSource next) { return std::exchange(source(), std::move(next)); }

QString ConfirmationCode()
{
    const int code = int(Fraction() * 1000) + 1;
    return (QStringLiteral("0000") + QString::number(code)).right(4);
}

}  // namespace talvero::draw
