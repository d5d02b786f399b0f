/*
 * Builds and runs the statements that make up the upgrade block's sections.
 */
#include "upgrade/BlockSection.h"

#include "upgrade/UpgradeRun.h"

namespace talvero::db::upgrade {

void BlockStatement::run(UpgradeRun& upgrade) const
{
    // Only the member that via selects is used; a Procedure statement needs a non-null pointer, as
    // it is called unchecked.
    switch (via) {
    case Via::Command: upgrade.command(sql); break;
    case Via::Connection: upgrade.connection(sql); break;
    case Via::Procedure: procedure(upgrade); break;
    }
}

BlockStatement cmd(const QString& sql) { return {BlockStatement::Via::Command, sql, nullptr}; }

BlockStatement conn(const QString& sql) { return {BlockStatement::Via::Connection, sql, nullptr}; }

BlockStatement proc(void (*procedure)(UpgradeRun&)) { return {BlockStatement::Via::Procedure, QString(), procedure}; }

BlockSection tableSection(const QString& name, const QString& create, const QList<QList<BlockStatement>>& more)
{
    // The CREATE forms step 1 alone, so more[0] becomes step 2; two further lists give steps 1 to
    // 3.
    BlockSection section{name, {{cmd(create)}}};
    section.steps.append(more);
    return section;
}

}  // namespace talvero::db::upgrade
