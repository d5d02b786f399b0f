#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <utility>

// The pattern every lookup by code follows: compose one statement, run it with db::SelectField,
// read one field of the first row, let no error but a database held by another station reach the
// caller.
namespace talvero::lookups {

// What a lookup does with the mouse pointer.
enum class Pointer {
    Untouched,  // leaves it alone
    Busy,  // hourglass while it runs, arrow when it ends
    Arrow,  // sets the arrow when it ends
};

class PointerScope final {
public:
    explicit PointerScope(Pointer pointer);
    ~PointerScope();
    PointerScope(const PointerScope&) = delete;
    PointerScope& operator=(const PointerScope&) = delete;

private:
    Pointer pointer_;
};

// A code typed as text, written back in decimal digits for a statement (lists::CodeText); a text
// that is no whole number raises error 13, as the statement would fail.
QString requireWholeNumber(const QString& text);

// The field as text; no row gives the empty text, a Null value raises error 94.
QString textOf(const std::optional<basic::Variant>& value);

// Whether the error is the database held by another station (db::IsBusyError).
bool HeldByAnotherStation(const std::exception& error);

// Runs body under the pointer rule. A missing row or any error gives the none result, but a
// database held by another station reaches the caller, whose failure road tells it: the none
// result would be a made-up value (row 1, column 0, an empty name) the caller would go on with.
template <class T, class Body>
T lookup(Pointer pointer, T none, Body body)
{
    PointerScope scope(pointer);
    try {
        return body();
    } catch (const std::exception& error) {
        if (HeldByAnotherStation(error))
            throw;
        return none;
    }
}

// Runs a window's read whose other errors its form passes over (a list filled as far as it came):
// a database held by another station reaches the caller, which tells it, so the list or the
// fields are never shown as empty because of it.
template <class Body>
void PassOverAllButBusy(Body body)
{
    lookup<bool>(Pointer::Untouched, false, [&] { return body(), true; });
}

}  // namespace talvero::lookups
