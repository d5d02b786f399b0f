#pragma once
#include <QList>
#include <QString>

namespace talvero::db::upgrade {

class UpgradeRun;

// A run of consecutive steps of one section (first and last step numbered from 1).
struct BlockRun {
    const char* section;
    int first;
    int last;
};

// The block's global order: the steps of every section, interleaved.
const QList<BlockRun>& BlockOrder();

// Runs the initial block: every statement once, in the global order; a failing statement is
// skipped by the run's error rule, so the block is a create-if-missing pass over the schema.
void RunInitialBlock(UpgradeRun& run);

}  // namespace talvero::db::upgrade
