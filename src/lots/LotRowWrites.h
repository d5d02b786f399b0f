#pragma once
#include "lots/LotRow.h"

#include <QDate>
#include <QString>
#include <optional>

// The writes every road that opens lots shares (the lot window's save, the importer's lot-row
// writer): the open lots of a short code closed, the new lot row, the weighing registered.
namespace talvero::lots {

// One weighing of a lot as the weighing register RTRC_REG keeps it.
struct LotWeighing {
    qint64 serialNumber = 0;
    double department = 0;  // CODREP
    double group = 0;  // CODGM
    qint64 riga = 0;
    QString idKey{};
    double pqcCol = 0;
    qint64 kind = 0;  // TIPOPESO
    QString description{};  // DESCR, cut to its column
    QString day{};  // DATAOP, yyyy/mm/dd
    double label = 0, measured = 0, typed = 0;  // PESOET, PESORL, PESOKB
    double gross = 0;  // LORDO
    double waste = 0;  // PERSFRIDO
    double net = 0;  // PESOCL
    std::optional<QString> alibi{};  // ALIBI, cut to its column; none: not written
    // The lot window cuts the key to its column; the importer writes it whole.
    bool cutKey = false;
};

// Closes the open lots (STATUS below 10) of short code `riga` of a department and group: their
// validity ends on `day` unless it ended earlier, their repacking date is `day`, STATUS 10.
void CloseOpenLots(double department, double group, qint64 riga, const QDate& day);

// Inserts the row with its own serial number, on the scales (FLAG 1) in state 0, nothing waiting
// to be sent (FLGUPD 0), no key column and LIMIT1 0.
void InsertLotRow(const LotRow& row);
// Opens a new lot: the row takes the register's next serial number and is inserted as
// InsertLotRow does; gives the serial number.
qint64 OpenLotRow(LotRow& row);

// The INSERT of the weighing's RTRC_REG row; error 13 raises here on a value that cannot go in.
QString WeighingRowInsert(const LotWeighing& weighing);
// Registers the weighing: its RTRC_REG row.
void RegisterWeight(const LotWeighing& weighing);

}  // namespace talvero::lots
