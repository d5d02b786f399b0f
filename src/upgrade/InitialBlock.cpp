#include "upgrade/InitialBlock.h"

#include "db/Sql.h"
#include "upgrade/BlockSection.h"
#include "upgrade/UpgradeRun.h"

#include <QHash>

namespace talvero::db::upgrade {

const QList<BlockRun>& BlockOrder()
{
    // Statements on different tables do not depend on each other; each table's steps keep their
    // own order, and the statements of the master tables stand where their runs put them.
    static const QList<BlockRun> order = {
        {"MOVIMENTI", 1, 1},  // the first statement: drop the primary key
        // run 1 of the master tables
        {"SALESCAT", 1, 1},
        {"ETIREP", 1, 1},
        {"MARKDSC", 1, 1},
        {"ETIPLU", 1, 1},
        {"ROVING", 1, 1},
        {"RP_daily", 1, 2},
        {"RTRC", 1, 10},
        {"GMERCE", 1, 2},  // run 2
        {"RTRC", 11, 12},
        {"DTRC", 1, 2},
        {"SHCODE", 1, 1},
        {"SHCODET", 1, 1},
        {"SHCODEREP", 1, 2},
        {"PKEY", 1, 4},  // run 3
        {"SHORTCODE", 1, 1},
        {"RKEY", 1, 1},  // run 4
        {"RP_daily", 3, 4},
        {"SCONTRINO", 1, 1},
        {"RPSHS", 1, 2},
        {"RKEY", 2, 2},  // run 5
        {"SCONTRINO", 2, 2},
        // run 6
        {"RKEYDEF", 1, 2},
        {"RKEYTAB", 1, 1},
        {"KEYBOARD", 1, 1},
        {"KEYTYPE", 1, 1},
        {"SCALECONF", 1, 1},
        {"KEYBOARD", 2, 2},
        {"KEYTYPE", 2, 2},
        {"BILANCE", 1, 1},
        {"BILANCE_COM", 1, 1},
        {"BILANCE_TOVA", 1, 1},
        {"BILANCE_TOVA2", 1, 1},
        {"USER_CONF", 1, 1},
        {"REPARTI", 1, 2},
        {"TARA", 1, 2},
        {"CODICIEAN", 1, 2},
        {"TDESC", 1, 2},
        {"OPER", 1, 2},
        {"SCONTRINO", 3, 3},
        {"PLU", 1, 1},  // run 7
        {"SHORTCODE", 2, 3},
        {"KEYBOARD", 3, 3},
        {"KEYTYPE", 3, 3},
        {"RKEY", 3, 3},
        {"REPARTI", 3, 3},  // run 8
        {"SCONTRINO", 4, 4},
        {"OPER", 3, 3},  // run 9
        {"SHORTCODE", 4, 4},
        {"SHCODE", 2, 3},
        {"ETIW6", 1, 1},
        {"ETIW6PAR", 1, 1},
        {"ETITOVA", 1, 1},  // run 10
        {"SHORTCODE", 5, 5},
        {"RTRC", 13, 13},
        {"RPSHS", 3, 4},
        {"DESCTRC", 1, 1},
        {"LOGTRC", 1, 1},
        {"TRCISO", 1, 2},
        {"TRCREAD", 1, 2},
        {"VELLAN", 1, 3},
        {"ASSCOL", 1, 1},
        {"CATEGORIE", 1, 1},
        {"PLUTRC", 1, 1},
        {"TXTDIR", 1, 2},
        {"UTENTI", 1, 2},
        {"UTENTI_REPARTI", 1, 2},
        {"UTENTI", 3, 3},  // run 11
        {"OPESISA", 1, 4},
        {"OPESISAT", 1, 5},
        {"OPEFAS", 1, 4},
        {"RP_work", 1, 6},
        {"MOVIMENTI", 2, 3},
        {"RP_daily", 5, 5},
        {"SCONTRINO", 5, 5},
        {"CLSSERALE", 1, 1},
        {"RPMODIFICHE", 1, 2},
        {"ETIPLU", 2, 2},  // run 12
        {"WINVERSION", 1, 1},  // the last statement
    };
    return order;
}

namespace {

// Runs a part's statements in order. Consecutive statements adding columns to one table that each
// would make the table anew (a new shop's tables are empty) are made by one rebuild of it, each
// checked and skipped under the error rule as if it ran alone.
class PartRunner final {
public:
    explicit PartRunner(UpgradeRun& run) : run_(run) {}

    void add(const BlockStatement& statement)
    {
        const QString table = statement.via == BlockStatement::Via::Procedure
                                  ? QString()
                                  : SharedConnection().rebuiltByAdding(statement.sql);
        if (table.isEmpty() || table != table_)
            flush();
        if (table.isEmpty()) {
            statement.run(run_);
            return;
        }
        table_ = table;
        waiting_.append(statement);
    }

    void flush()
    {
        if (waiting_.size() == 1) {
            waiting_.first().run(run_);
        } else if (waiting_.size() > 1) {
            QStringList statements;
            for (const BlockStatement& statement : waiting_)
                statements << statement.sql;
            run_.connectionEach(statements);
        }
        waiting_.clear();
        table_.clear();
    }

private:
    UpgradeRun& run_;
    QString table_;
    QList<BlockStatement> waiting_;
};

}  // namespace

void RunInitialBlock(UpgradeRun& run)
{
    QHash<QString, BlockSection> sections;
    for (const auto& group : {traceSections(), salesSections(), masterSections()})
        for (const BlockSection& section : group)
            sections.insert(section.name, section);
    for (const BlockRun& part : BlockOrder()) {
        const BlockSection& section = sections[QLatin1String(part.section)];
        PartRunner runner(run);
        for (int step = part.first; step <= part.last && step <= section.steps.size(); ++step)
            for (const BlockStatement& statement : section.steps[step - 1])
                runner.add(statement);
        runner.flush();
    }
}

}  // namespace talvero::db::upgrade
