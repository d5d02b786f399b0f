#include "common/lookups/LookupQuery.h"

#include "db/ErrorMap.h"
#include "common/lists/ListQuery.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::lookups {

PointerScope::PointerScope(Pointer pointer) : pointer_(pointer)
{
    if (pointer_ == Pointer::Busy)
        ui::ui().setHourglass(true);
}

PointerScope::~PointerScope()
{
    if (pointer_ != Pointer::Untouched)
        ui::ui().setHourglass(false);
}

QString requireWholeNumber(const QString& text)
{
    if (auto key = common::lists::CodeText(text))
        return *key;
    basic::raiseError(basic::err::TypeMismatch);
}

bool HeldByAnotherStation(const std::exception& error)
{
    const auto* basicError = dynamic_cast<const basic::BasicError*>(&error);
    return basicError && db::IsBusyError(*basicError);
}

QString textOf(const std::optional<basic::Variant>& value) { return value ? value->toString() : QString(); }

}  // namespace talvero::lookups
