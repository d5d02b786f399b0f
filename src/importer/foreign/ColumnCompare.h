#pragma once
#include "platform/basic/Variant.h"

// The one compare rule of the other firm's writers: whether a record changes a stored column.
namespace talvero::importer {

// A column differs when exactly one side is Null or the two texts differ; two Nulls are equal.
bool ColumnDiffers(const basic::Variant& stored, const basic::Variant& incoming);

}  // namespace talvero::importer
