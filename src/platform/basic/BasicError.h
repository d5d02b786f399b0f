#pragma once
#include <QString>
#include <stdexcept>

namespace talvero::basic {

// A run-time error of the old language: a number and a description. Procedures that handle
// errors "as a rule" catch this type and read Number/Description as the old Err object gave them.
class BasicError : public std::runtime_error {
public:
    BasicError(long number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description)
    {}
    long number() const { return number_; }
    const QString& description() const { return description_; }

private:
    long number_;
    QString description_;
};

// The run-time's error numbers, declared here once; the database layer and the file services
// name the ones they raise from here.
namespace err {
inline constexpr long InvalidProcedureCall = 5;
inline constexpr long Overflow = 6;
inline constexpr long SubscriptOutOfRange = 9;
inline constexpr long TypeMismatch = 13;
inline constexpr long FileNotFound = 53;
inline constexpr long DiskFull = 61;
inline constexpr long PathFileAccess = 75;
inline constexpr long PathNotFound = 76;
inline constexpr long ObjectNotSet = 91;
inline constexpr long InvalidUseOfNull = 94;
inline constexpr long ApplicationDefined = 95;
}  // namespace err

// The description the old run-time gave with its own error numbers, in the Italian wording the
// users saw in "... Nr.: <number> <description>" messages; other numbers give "Errore <number>".
QString errorDescription(long number);

// Raises the run-time error `number` with its own description.
[[noreturn]] void raiseError(long number);

}  // namespace talvero::basic
