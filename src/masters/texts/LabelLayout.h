#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <array>
#include <map>
#include <optional>

// The label layout of a department (ETIREP) or of one article (ETIPLU): the fields of the two
// label layout windows, the flag words they are stored in and the row they are saved to.
namespace talvero::masters::texts {

// LFLAG: "000" and the alignment option (0 left, 1 centred, 2 automatic, 3 none chosen).
QString AlignmentWord(int option);
// The option an article layout shows: the word's value, which must be 0 to 2 (error 380 else).
int ArticleAlignment(const basic::Variant& lflag);
// A department layout: 0 or 1 as stored, any other value automatic formatting (2).
int DepartmentAlignment(const basic::Variant& lflag);

// DFLAGS: the three date-format codes of three bits each (a code above 7 keeps its low bits),
// best-before * 64 + sell-by * 8 + packing as four hex digits.
struct DateCodes {
    int packing = 0;
    int sellBy = 0;
    int bestBefore = 0;
};
QString DateFlagsWord(const DateCodes& codes);
DateCodes ReadDateFlags(const basic::Variant& dflags);

// DSFLAG: the underline boxes as the number 4 * best-before + 2 * sell-by + packing, one digit.
struct Underlines {
    bool packing = false;
    bool sellBy = false;
    bool bestBefore = false;
};
QString UnderlineWord(const Underlines& underline);
// Read by the word's value, so the four digits a scale answers ("0005") tick the same boxes as
// the digit the windows write ("5"); a word that is no hex number ticks none.
Underlines ReadUnderline(const basic::Variant& dsflag);

enum class LayoutTable { Article, Department };

// What a window shows of a layout: the Msk1 texts by index (1 to 23; 0 is the label number),
// the alignment and label kind options (-1 none) and the underline boxes.
struct LayoutValues {
    std::map<int, QString> fields;
    int alignment = 0;
    int labelKind = -1;  // department layouts only
    Underlines underline;
};

// Whose layout: department and article as the opener holds them (no article for a department),
// the label number as typed.
struct LayoutKey {
    QString department;
    QString article;
    QString labelNumber;
};

// The stored row of the key and label number; nullopt when there is none. A value the window
// cannot show (a Null, an alignment or label kind out of range) raises its error.
std::optional<LayoutValues> LoadLayout(LayoutTable table, const LayoutKey& key);
// Replaces the article's row (every row of the article) or the department's row of the label
// number in one transaction, FLAG set to mode. An empty label number or (department layouts) no
// label kind raises error 5 before anything is deleted; a failed insert keeps the old row.
void SaveLayout(LayoutTable table, const LayoutKey& key, const LayoutValues& values, int mode);

// The fields of the window of the table, in the order the row's number columns take them.
const std::map<int, QString>& LayoutColumns(LayoutTable table);

}  // namespace talvero::masters::texts
