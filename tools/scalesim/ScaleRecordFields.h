#pragma once
#include <QString>

namespace talvero::scalesim {

// The fields of a command record the simulated network reads, by position: the 16-character
// header (command in columns 2-6, operation 7-10, department 11-14, scale 15-16) and the key
// columns from 17 on, whose width depends on the command. Kept here, on its own, until the
// record layouts of the builders can be shared.
struct RecordFields {
    int command = 0;
    QString commandText;  // columns 2-6 as they stand
    QString operation;  // columns 7-10
    QString department;  // columns 11-14
    QString scale;  // columns 15-16
    QString body;  // from column 17
    QString key;  // the key columns of the command from column 17 (may be empty)

    bool isReadAll() const { return operation == QStringLiteral("0007"); }
    bool isDelete() const { return operation == QStringLiteral("0001"); }
    bool isDeleteAll() const { return operation == QStringLiteral("0008"); }
};

RecordFields ReadRecordFields(const QString& line);
// Width of the key columns of a command's records (0: the record is keyed by department and
// scale only).
int KeyWidth(int command);

}  // namespace talvero::scalesim
