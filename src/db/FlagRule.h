#pragma once
#include "platform/basic/Variant.h"

#include <QString>

// The row state FLAG of the tables the scales hold, read the one way every builder, list, copy
// and reset reads it: a Null FLAG is a live row still to send, as if it held 1.
namespace talvero::db {

// Nz(FLAG, 1), or Nz(T.FLAG, 1) for the table or alias "T".
QString Flag(const QString& table = {});
// The FLAG of a row read: 1 for Null.
double FlagValue(const basic::Variant& flag);
// A live row (not deleted): Nz(FLAG, 1) <> 2.
QString FlagLive(const QString& table = {});
// A row still to send (changed or deleted): Nz(FLAG, 1) <> 0.
QString FlagChanged(const QString& table = {});
// The send-all mark: every live row of the table to send again, "UPDATE <table> SET FLAG = 1 WHERE
// Nz(FLAG, 1) <> 2"; a row deleted here keeps its mark and goes as its deletion. A caller may
// append " AND ..." to narrow it.
QString MarkLiveRowsToSend(const QString& table);

// The tables sent whole (ROVING, MARKDSC) hold no changed state: 0 is a live row, any other value
// a deleted one. A Null FLAG is a live row there too.
QString WholeTableLive();  // Nz(FLAG, 0) = 0
QString WholeTableDeleted();  // Nz(FLAG, 0) <> 0

}  // namespace talvero::db
