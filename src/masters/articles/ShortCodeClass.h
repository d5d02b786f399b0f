#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace talvero::db {
class Connection;
}

// The short-code class of an article (table SHCODE, one row per article): how it takes part in
// the traceability of meat. Used by the article window and by the importer.
namespace talvero::masters::articles {

// The entries of the class box, in their order; the entry index is what the window works with.
QStringList ShortCodeClassEntries();
// The class an entry writes ("0", "102", "101", "104"); empty for no entry.
QString ShortCodeClassOf(int entry);

// Replaces the article's class row (FLAG 1, with the group) on `connection`: the delete and the
// insert in one transaction, so a refused insert leaves the old row. Every value must be a whole
// number; false, with nothing written, when one is not or a statement fails.
bool InsShs(db::Connection& connection, const QString& codRep, const QString& codPlu, const QString& gMerce,
            const QString& trcType);
// The entry index of the stored class: 102 gives 1, 101 gives 2, 104 gives 3, anything else, no
// row or a failure 0.
int16_t LoadShs(const QString& codRep, const QString& codPlu);

}  // namespace talvero::masters::articles
