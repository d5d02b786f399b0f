#include "ScaleRecordFields.h"

#include "records/AnswerKeys.h"

namespace talvero::scalesim {

int KeyWidth(int command)
{
    // The key columns the acknowledgements carry back: as the command's record lays them out.
    return records::AnswerKeyWidth(command);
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
