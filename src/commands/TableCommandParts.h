#pragma once
#include "commands/CommandBuilder.h"

#include <QString>

namespace talvero::commands {

// Small pieces shared by the code-table, text, label-format and keyboard builders.

// True for a row marked deleted (FLAG = 2).
bool Deleted(const Row& row);
// "delete" for a deleted row, else "write".
QString ModeOf(const Row& row);
// A builder of one query whose every row is one record of `layout` (mask 4095), no XML, no
// deferred SQL.
bool OnePassBuilder(transfer::CommandSink& sink, int16_t number, const QString& select, const RecordLayout& layout,
                    ErrorBox box);

}  // namespace talvero::commands
