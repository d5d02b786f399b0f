#include "upgrade/UpgradeRun.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/Sql.h"
#include "db/TriggersSkipped.h"
#include "upgrade/ladder/StepTransaction.h"

namespace talvero::db::upgrade {

namespace {
constexpr long kInternalError = 51;  // the old language's "Internal error"
}

void UpgradeRun::noteEngineCode(const basic::BasicError& e)
{
    const auto* dbError = dynamic_cast<const DbError*>(&e);
    lastEngineCode_ = dbError ? dbError->sqliteCode() : 0;
}

basic::BasicError UpgradeRun::internalError(const std::exception& e)
{
    return basic::BasicError(kInternalError, QString::fromLocal8Bit(e.what()));
}

void UpgradeRun::afterStepsCommit(std::function<void()> then)
{
    // At level 0 SQLite ended it already (a full disk): the step committed alone.
    if (whole_ && whole_->isOpen() && DbConnection().transactionLevel() > 0)
        whole_->onCommit(std::move(then));
    else
        then();
}

void UpgradeRun::clearLastError()
{
    steps_ = basic::StepRunner();
    lastEngineCode_ = 0;
}

bool UpgradeRun::command(const QString& sql)
{
    return step([&] { Select(sql); });
}

bool UpgradeRun::connection(const QString& sql)
{
    return step([&] {
        // The steps' whole-number defaults (UPDATE RPSHS SET RETE = 0 WHERE ...) on tables with value
        // triggers only: no trigger could change them, yet SQLite enters each for every row.
        const TriggersSkipped quiet(SharedConnection(), sql, TriggersSkipped::ChangeLog::Kept);
        Execute(sql);
    });
}

void UpgradeRun::connectionEach(const QStringList& statements)
{
    QList<std::exception_ptr> errors;
    if (!step([&] { errors = ExecuteEach(statements, WholeNumberUpdates::ValueTriggersSkipped); }))
        return;
    for (const std::exception_ptr& error : errors)
        step([&] {
            if (error)
                std::rethrow_exception(error);
        });
}

std::optional<Recordset> UpgradeRun::select(const QString& sql)
{
    std::optional<Recordset> rows;
    step([&] { rows = Select(sql); });
    return rows;
}

bool UpgradeRun::storeVersion(const QString& valueText)
{
    const bool deleted = connection(QStringLiteral("DELETE FROM WINVERSION"));
    return connection(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES (") + valueText + QLatin1Char(')'))
        && deleted;
}

bool UpgradeRun::storeVersion(int32_t value) { return storeVersion(QString::number(value)); }

}  // namespace talvero::db::upgrade
