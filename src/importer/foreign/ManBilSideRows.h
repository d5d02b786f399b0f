#pragma once
#include <QString>

namespace talvero::importer {

class ImportRecord;
struct ManBilValues;

// After the article row of a MANBIL record: its label row (not stored, or marked deleted, while it
// holds only defaults), its ingredient row (not stored, or FLAG 2, without text) and its
// short-code row (the class of the traceability marker). A missing row copies the department's
// template article's row when there is one.
void WriteManBilSideRows(const ImportRecord& record, const ManBilValues& values);

// The ingredient merge: the first ri lines follow the line flags of text lines rd + 1 on, the old
// lines after them stay; lines separated by CR LF.
QString MergeIngredients(const QString& ingredients, const QString& old, int rd, int ri);

}  // namespace talvero::importer
