#pragma once
#include <QString>
#include <stdexcept>

namespace talvero::basic {

// A run-time error of the old language: a number and a description. Procedures that handle
// errors "as a rule" catch this type and read Number/Description as the old Err object gave them.
class BasicError : public std::runtime_error {
public:
    BasicError(long number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    long number() const { return number_; }
    const QString& description() const { return description_; }

private:
    long number_;
    QString description_;
};

// Error numbers the value rules raise.
namespace err {
inline constexpr long Overflow = 6;
inline constexpr long TypeMismatch = 13;
inline constexpr long FileNotFound = 53;
inline constexpr long ObjectNotSet = 91;
inline constexpr long InvalidUseOfNull = 94;
inline constexpr long InvalidProcedureCall = 5;
}  // namespace err

}  // namespace talvero::basic
