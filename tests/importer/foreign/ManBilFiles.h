#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace talvero::test {

// A MANBIL record made from the layout: every field blank except those given (by field name,
// Windows-1252 bytes, left-aligned and cut to the field's width), then CR LF.
using ManBilField = std::pair<const char*, QByteArray>;
QByteArray ManBilRecord(const std::vector<ManBilField>& fields);
// A flag record: "S" first, then the given fields.
QByteArray ManBilFlagRecord(const std::vector<ManBilField>& fields);
// A flag record with every flagged field "S" except those named, which are "N".
QByteArray ManBilFlagsAllOnBut(const QStringList& off, const QByteArray& lineFlags = {});
// The text field's lines joined by the group separator.
QByteArray ManBilText(const QStringList& lines);

}  // namespace talvero::test
