#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <utility>

// The pattern every lookup by code follows: compose one statement, run it with db::SelectField,
// read one field of the first row, let no error but a held database (as WhenBusy says) reach the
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

// What a lookup does when another station holds the database past the busy wait.
enum class WhenBusy {
    GiveNone,  // the none result, as for any other error
    Raise,  // the error reaches the caller, which tells it: the none result would be a made-up
            // number (row 1, column 0) its caller would go on with
};

// Whether the error is the database held by another station (db::IsBusyError).
bool HeldByAnotherStation(const std::exception& error);

// Runs body under the pointer rule; any error gives the none result, a busy database as `busy` says.
template <class T, class Body>
T lookup(Pointer pointer, T none, Body body, WhenBusy busy = WhenBusy::GiveNone)
{
    PointerScope scope(pointer);
    try {
        return body();
    } catch (const std::exception& error) {
        if (busy == WhenBusy::Raise && HeldByAnotherStation(error))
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
    lookup<bool>(Pointer::Untouched, false, [&] { return body(), true; }, WhenBusy::Raise);
}

// A lookup of the shop's master tables (DescriptionLookups, ReferenceLookups): a missing row or
// any other error gives the none result, a database held by another station reaches the caller,
// whose failure road tells it, so no window or job goes on as if the row were missing.
template <class T, class Body>
T tableLookup(Pointer pointer, T none, Body body)
{
    return lookup<T>(pointer, std::move(none), body, WhenBusy::Raise);
}

}  // namespace talvero::lookups
