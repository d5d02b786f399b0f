/*
 * Works out how many columns an answer's key takes by adding up field widths in the record
 * layouts, so the widths follow any change there. The first call builds a table for all listed
 * commands, and later calls only look it up.
 */
#include "records/AnswerKeys.h"

#include "records/CommandLayouts.h"
#include "records/TableLayouts.h"
#include "records/TraceLayouts.h"

#include <map>

namespace talvero::records {

namespace {

// Holds a function rather than a layout, so a layout is built only when its width is read.
struct KeyOf {
    const RecordLayout& (*layout)();
    int fields = 1;  // the key fields from column 17
};

// Skips the 16 header columns and adds the first body fields in layout order. For 209 that is the
// article (6) and the part (1), giving 7; the count stops before the ingredient text, whose width
// of -1 would spoil the sum.
int spanFrom17(const KeyOf& key)
{
    int width = 0;
    int taken = 0;
    for (const FieldSpec& field : key.layout().fields()) {
        if (field.first >= 17 && taken < key.fields) {
            width += field.width;
            ++taken;
        }
    }
    return width;
}

}  // namespace

int AnswerKeyWidth(int command)
{
    static const std::map<int, int> widths = [] {
        // Layouts that take an argument are wrapped in a lambda, since the pointer takes none.
        const std::map<int, KeyOf> keys{
            {204, {Layout204Write}},
            {205, {Layout205Write}},
            {206, {Layout206Write}},
            {207, {Layout207Write}},
            {208, {Layout208}},
            {209, {Layout209First, 2}},
            {210, {Layout210Write}},
            {211, {[]() -> const RecordLayout& { return Layout211(false); }}},
            {212, {Layout212}},
            {214, {Layout214}},
            {215, {Layout215Write}},
            {216, {Layout216}},
            {217, {Layout217Write}},
            {218, {Layout218}},
            {219, {Layout219Write}},
            {220, {Layout220}},
            {221, {Layout221Write}},
            {229, {Layout229Write}},
            {230, {Layout230}},
            {242, {Layout242}},
            {243, {Layout243Write}},
            {260, {Layout260}},
            {269, {Layout269Write}},
            {270, {Layout270Lot}},
            {287, {Layout287Write}},
            {288, {Layout288}},
            {289, {Layout289Request}},
            {301, {Layout301Short}},
            {302, {[]() -> const RecordLayout& { return LayoutLotShortcode(true); }}},
            {1301, {Layout1301}},
            {1302, {Layout1302Limit}},
        };
        std::map<int, int> out;
        for (const auto& [command, key] : keys)
            out[command] = spanFrom17(key);
        return out;
    }();
    // Uses find because the table is constant and an unlisted command must not add an entry.
    const auto it = widths.find(command);
    return it == widths.end() ? 0 : it->second;
}

}  // namespace talvero::records
