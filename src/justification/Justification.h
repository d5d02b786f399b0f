#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace talvero::justification {

// One work row of the lot load and unload register as the justification list shows it.
struct JustificationRow {
    int32_t lot = 0;       // CODE1
    int32_t serial = 0;    // VAL1
    int16_t movement = 0;  // VAL2: 0 load, 1 output
    int32_t pqcValue = 0;  // VAL3: the lot's PQC column value
    bool pqc = false;      // VAL3 other than 0
    int32_t status = 0;    // VAL4
    QDate day;             // DATE1
    QString idKey, weight, cause, note;  // TEXT1..TEXT4
};

// This computer's work rows, ordered by lot, day, serial number and movement.
QList<JustificationRow> JustificationRows();

// This computer's work row of a serial number, movement and day; none when it is not there.
std::optional<JustificationRow> JustificationRowOf(int32_t serial, int16_t movement, const QDate& day);

// The titles of the 30 trace columns: the register's header row (RIGA 0) of RepartoLotti and
// GruppoLotti; none when the register has no such row. A Null title reads empty.
std::optional<QStringList> LotColumnTitles();
// The 30 trace values of the lot with that serial number; none when the lot is not there.
std::optional<QStringList> LotColumnValues(int32_t serial);

// "A" active, "R" in its last days (4 to 9), "E" closed (10 or more).
QString JustificationState(int32_t status);

// The cause list of a movement and PQC value: "None" first, then the settings file's causes in
// order; a stored cause selects its item (appended when absent) and locks the choice.
struct CauseChoice {
    QStringList items;
    int selected = 0;
    bool locked = false;
    QString caption;
};
CauseChoice JustificationCauses(int16_t pqcValue, int16_t movement, const QString& storedCause);

// What a save writes: the note always, the cause unless the choice is locked.
struct Justification {
    int32_t serial = 0;
    int32_t lot = 0;
    int16_t movement = 0;
    QDate day;
    QString idKey;
    bool pqc = false;
    QString cause;  // empty for none
    QString note;
    bool causeLocked = false;
};
// Updates the work rows of every workstation for the lot, movement and day, then the one
// GIUSTIFICO row of that triple (inserted when missing), in one transaction. Raises the
// database error, and then leaves both as they were.
void SaveJustification(const Justification& j);

// The reminder print's selection of the one loaded row: this computer's name (apostrophes
// doubled), the serial number, the movement and the day.
QString ReminderFormula(int32_t serial, int16_t movement, const QDate& day);

}  // namespace talvero::justification
