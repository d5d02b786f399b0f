#pragma once
#include "records/RecordLayout.h"

#include <QString>
#include <utility>

// The record sheets of the maker's article files: the 4PLU-SEQ line frame, the data part of each
// of its kinds (data position 1 is line position 13) and the 68-byte Corlina record.
namespace talvero::importer {

// CodRep 1-4, CodPlu 5-10, Kind 11-12, Data 13 to the end of the line.
const records::RecordLayout& PluSeqFrame();
const records::RecordLayout& PluSeqArticle();  // kind 01
const records::RecordLayout& PluSeqPrices();  // kind 02
const records::RecordLayout& PluSeqLabel();  // kind 05, fields in the order of Rec05Fields
const records::RecordLayout& PluSeqTraceability();  // kind 06
const records::RecordLayout& PluSeqPictureKey();  // kind 07
const records::RecordLayout& PluSeqDateText();  // kind 20
// The Corlina record PluCorl from its 0-based offsets: the import cuts it, the export composes it.
const records::RecordLayout& PluCorl();

// The fields of a data part as the layout cuts them, blanks kept; each is cut when it is read (a
// writer reads a few of them). A name the layout lacks reads empty.
class Fields final {
public:
    Fields() = default;
    Fields(const records::RecordLayout& layout, QString text) : layout_(&layout), text_(std::move(text)) {}
    QString value(const QString& name) const { return layout_ ? layout_->cutField(text_, name) : QString(); }
    QString operator[](const QString& name) const { return value(name); }

private:
    const records::RecordLayout* layout_ = nullptr;
    QString text_;
};
inline Fields Cut(const records::RecordLayout& layout, const QString& text) { return Fields(layout, text); }

}  // namespace talvero::importer
