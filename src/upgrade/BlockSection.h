#pragma once
#include <QList>
#include <QString>

namespace talvero::db::upgrade {

class UpgradeRun;

// One statement of the initial block: SQL run through DbCommand or directly on DbConnection, or
// a procedure (the loops that walk a table).
struct BlockStatement {
    enum class Via { Command, Connection, Procedure };
    Via via = Via::Command;
    QString sql;
    void (*procedure)(UpgradeRun&) = nullptr;

    void run(UpgradeRun& run) const;
};

BlockStatement cmd(const QString& sql);
BlockStatement conn(const QString& sql);
BlockStatement proc(void (*procedure)(UpgradeRun&));

// The block's statements on one table (or one group of tables that share a layout), as numbered
// steps in their order; steps[0] is step 1. The block interleaves the steps of all sections.
struct BlockSection {
    QString name;
    QList<QList<BlockStatement>> steps;
};

// A table whose first step is its CREATE, followed by further steps.
BlockSection tableSection(const QString& name, const QString& create, const QList<QList<BlockStatement>>& more = {});

// The sections, one list per group of tables.
QList<BlockSection> traceSections();  // RTRC, the short-code tables, trace reference tables
QList<BlockSection> salesSections();  // SCONTRINO, MOVIMENTI, report tables, WINVERSION
QList<BlockSection> masterSections();  // master data, keyboards, scale configuration, labels, users

}  // namespace talvero::db::upgrade
