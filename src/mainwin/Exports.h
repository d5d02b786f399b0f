#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace talvero::mainwin {

// The fixed-width exchange files the older back-office software reads, in the program folder.

// One sales total of 4VPLU-SQ: the values as the database gives them (whole numbers).
struct SalesTotal {
    QString department, article, san;
    QDate day;
    qint64 amount = 0, weight = 0, items = 0, margin = 0;
};
// The 128-character record in layout 0, 1 or 2; empty for any other layout.
QString SalesRecord(int16_t layout, const SalesTotal& row);

struct MovementTotal {
    QDate day;
    qint64 department = 0, article = 0, weight = 0, items = 0, amount = 0, group = 0;
    int16_t saleKind = 0;  // TIPOTRAN 0 or 1
};
// The 61-character line of WINMOVP.dat.
QString MovementRecord(const MovementTotal& row);

struct ShortCodeTotal {
    qint64 lot = 0, department = 0, article = 0, weight = 0, count = 0;
    QDate day;
};
// The record of 4VTRC-SQ in layout 0 (64 characters) or 1 (62); empty for any other layout.
QString ShortCodeRecord(int16_t layout, const ShortCodeTotal& row);

// The three exports; `CGDate` 0 takes the rows not yet exported (FLGEXP 1 -> 10 -> 2), any other
// day number that day's rows, marks untouched. False when the run stopped on an error or refused
// its layout setting (nothing marked then); JobRunning is cleared on every way out.
bool VarnoExp(int32_t CGDate);
bool VarnoMovP();
bool VarnoExpTrc(int32_t CGDate);

// "/EXPALL", "/EXPDAY", "/EXPMOVP", "/EXPTRC", "/EXPTRALL".
void InstallExportSwitches();

}  // namespace talvero::mainwin
