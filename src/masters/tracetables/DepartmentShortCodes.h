#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The short codes of a department (SHCODEREP): a description, the direct-text row chosen for each
// of the ten columns and two limits. The department, the code, the columns and the limits are
// parsed as numbers before any statement runs: a blank or non-number code raises error 13 and
// writes nothing.
namespace talvero::masters::tracetables {

struct DepartmentShortCode {
    QString description = {};
    QStringList columns = {};  // COL1 to COL10, as decimal text
    QString weightLimit = {};  // LIMIT1
    QString pieceLimit = {};  // LIMIT2
};

// The department's short code, whatever its FLAG; nullopt when there is none. A Null value
// fails (error 94).
std::optional<DepartmentShortCode> LoadDepartmentShortCode(const QString& department, const QString& code);
// Replaces the code's row by one with FLAG 1 in one transaction; the columns go padded to two
// digits ("" gives "00"), and are returned so.
QStringList SaveDepartmentShortCode(const QString& department, const QString& code, const DepartmentShortCode& fields);
// Marks the code deleted (FLAG 2); a blank code names none and fails (error 13).
void MarkDepartmentShortCodeDeleted(const QString& department, const QString& code);

// "&Trasmetti": the department's short codes (287) in one batch, run whatever the builder did.
void SendDepartmentShortCodes(const QString& department);

}  // namespace talvero::masters::tracetables
