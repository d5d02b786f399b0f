#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::importer {

class ImportRecord;
struct RecordResult;

// The department and article of an article number by the BncOffSetLen and PluOffSetLen slices,
// or the reject text of a slice that is no number or gives 0. A department code above 99 raises
// error 9.
struct Bz00Article {
    int16_t department = 0;
    int32_t plu = 0;
    QString reject;  // empty: department and plu hold the article
};
Bz00Article Bz00ArticleOf(const QString& articleNumber);
// The piece of the text at offsetLen's offset (from 0) and length; empty past its end.
QString Bz00Slice(const QString& text, const std::array<int16_t, 2>& offsetLen);

// One BZ00VATE record: the first lines into the article's description, the others into its
// ingredient text, the fonts into its label row when HandleFont asks. An article the shop does not
// hold (or holds deleted) only marks its ingredient rows deleted. Empty when taken, else a reject
// text or "ERROR: " and the error's description.
QString InsBZ00Vate(const ImportRecord& record);

// One record as the dispatcher hands it: a blank article number is rejected without a line.
RecordResult ImportBz00VateRecord(const ImportRecord& record);
// Installs the BZ00VATE reader (kind 12) in the dispatcher.
void InstallBz00VateReader();

}  // namespace talvero::importer
