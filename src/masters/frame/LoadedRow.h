#pragma once
#include "db/Sql.h"

#include <QString>
#include <optional>

namespace talvero::masters {

// The fields of a master window as its key's row was loaded. A save of that row updates only the
// columns its user changed since, so what another station stored in the others stays.
class LoadedRow final {
public:
    void keep(db::SqlRow row) { row_ = std::move(row); }
    void forget() { row_.reset(); }
    // The update that saves `row` over the stored one: what changed since the load (FLAG always,
    // nothing at all when nothing changed), or every column with no row kept.
    QString updateStatement(const db::SqlRow& row) const;

private:
    std::optional<db::SqlRow> row_;
};

}  // namespace talvero::masters
