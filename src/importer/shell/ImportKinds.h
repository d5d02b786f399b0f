#pragma once
#include "importer/shell/ImportKindNumbers.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace talvero::importer {

// How the dispatcher reads a kind's file.
enum class RecordShape {
    None,  // kind 0: nothing to read
    Text,  // lines ended by CR or CR LF
    Fixed,  // whole records of the kind's length; a shorter tail is never read
    Comma,  // comma-separated lot lines (the lot reader's own loop)
    Files,  // the lot files of a point of sale, found by the reader itself
};

// The database generation a kind needs, and the words of its refusal.
enum class Generation { Any, From30000, From40000 };

// The window columns of a kind: which counters the loop shows while it reads and at its end, and
// whether the import ends with a result line.
struct KindCounters {
    bool importedDuring = false;
    bool rejectedDuring = false;
    bool rejectedAtEnd = false;
    bool resultLine = false;
};

// One file kind of the importer. Everything the kind choice, CalcRec, the gates and the record
// reader know of a kind is in its row.
struct ImportKind {
    int16_t kind = 0;
    QString name = {};  // "4PLU-SEQ": the log word without its blank
    QString switchWord = {};  // the command-line switch that chooses it; empty: none
    int32_t firstLine = 0;  // the first-line length that chooses it; 0: never by its first line
    int32_t recordLength = 0;  // for the count and the fixed-record reader; 0: not counted
    Generation gate = Generation::Any;
    RecordShape shape = RecordShape::None;
    KindCounters counters = {};

    // The log word: the name and one blank ("MANBIL ").
    QString logWord() const { return name + QLatin1Char(' '); }
    // The record length while "/XEL" is given (BZ00VARP's 104-byte variant), else recordLength.
    int32_t lengthFor(bool xelFormat) const;
    // The database version the kind needs (0: any).
    int32_t minimumVersion() const;
    // The refusal line of a database below minimumVersion().
    QString refusal() const;
};

// The kinds 0 to 17.
const std::vector<ImportKind>& ImportKinds();
// The row of a kind, found by its number; nullptr for a number outside the table.
const ImportKind* KindOf(int16_t kind);

// The kind of a switch word of the command line (any letter case, the whole word); 0 for none.
int16_t KindFromSwitch(const QString& jobSwitch);
// The kind of a file by the length of its first line (128 chooses kind 4 only with
// NOCONTROL.TXT); 0 when the length chooses none. A choice never keeps an earlier import's kind:
// a file of another layout would be read in that one.
int16_t KindFromFirstLine(const QString& path, bool noControl);
// The kind choice of an import: the switch word first, then the file's first line.
int16_t ChooseKind(const QString& jobSwitch, const QString& path, bool noControl);

// The number of records of a file of that kind: its length over the kind's record length, a half
// going to the even neighbour; 0 for a kind that is not counted or a file that cannot be opened.
// The count is 32-bit: a file of more than 32767 records shows its count.
int32_t CalcRec(const QString& path, int16_t kind, bool xelFormat = false);

}  // namespace talvero::importer
