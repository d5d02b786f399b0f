#pragma once
#include <QList>
#include <QString>
#include <utility>

namespace talvero::db::upgrade {

class UpgradeRun;

// The characters the XML-speaking scales receive as numeric references: the four markup
// characters and 160 to 255, each with its HTML 4.01 entity name ("&quot"), in code order.
const QList<std::pair<int, QString>>& Iso8859Entities();

// Creates ISO8859 and inserts one row per entity; each statement stands alone.
void FillIso8859(UpgradeRun& run);

}  // namespace talvero::db::upgrade
