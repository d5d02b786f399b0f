#include "ScaleRecordFields.h"

#include <map>

namespace talvero::scalesim {

int KeyWidth(int command)
{
    // The key columns the acknowledgements carry back, command by command.
    static const std::map<int, int> widths{
        {204, 3}, {205, 2}, {206, 4}, {207, 6}, {208, 6}, {209, 7}, {210, 4}, {211, 1}, {212, 2},  {214, 2},
        {215, 2}, {216, 3}, {217, 3}, {218, 2}, {219, 2}, {220, 2}, {221, 1}, {229, 4}, {230, 2},  {242, 2},
        {243, 1}, {260, 2}, {269, 6}, {270, 2}, {287, 3}, {288, 6}, {289, 3}, {301, 4}, {302, 4}, {1301, 4}, {1302, 4}};
    const auto it = widths.find(command);
    return it == widths.end() ? 0 : it->second;
}

RecordFields ReadRecordFields(const QString& line)
{
    RecordFields f;
    f.commandText = line.mid(1, 5);
    f.command = f.commandText.toInt();
    f.operation = line.mid(6, 4);
    f.department = line.mid(10, 4);
    f.scale = line.mid(14, 2);
    f.body = line.mid(16);
    f.key = f.body.left(KeyWidth(f.command));
    return f;
}

}  // namespace talvero::scalesim
