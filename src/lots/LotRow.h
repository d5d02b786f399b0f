#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace talvero::lots {

// A row of the lot register RTRC: the names of its thirty numbered lot columns (also read under
// the same names in the tables and records laid out like it), and the values a lot row is
// written with (OpenLotRow, InsertLotRow).
struct LotRow {
    static constexpr int kColumns = 30;

    // The names of lot column n: its text RIGA<n>, its two field codes CODICE<n> and BCODICE<n>.
    // A number outside 1 to 30 names a column no table has: reading it fails as a missing field.
    static QString textColumn(int n);
    static QString codeColumn(int n);
    static QString secondCodeColumn(int n);
    // The thirty names of each, in order.
    static const QStringList& textColumns();
    static const QStringList& codeColumns();
    static const QStringList& secondCodeColumns();

    // One lot column's values as they are written.
    struct Column {
        QString text;  // RIGA<n>
        QString code;  // CODICE<n>
        QString secondCode;  // BCODICE<n>
    };

    double department = 0;  // CODREP
    double group = 0;  // CODGM
    qint64 riga = 0;  // the short code
    qint64 serialNumber = 0;
    std::array<Column, kColumns> columns{};
    QString norm{}, maci{};  // the columns' kind flags, a pair per column
    QString idKey{};
    qint64 refCol = 0;  // the column the key is taken from
    QString description{};  // DESSHS
    double pqcCol = 0;
    QString loadingDay{};  // DATA_CARICO, yyyy/mm/dd
    QString checksum{};

    // What the roads fill their own way: the lot window from its entry and the settings, the
    // importer leaves them Null or 0.
    std::optional<QString> validUntil{}, repackBy{};  // DATA_VALID, DATA_REPAC (yyyy/mm/dd); none: not written
    qint64 closeLot = 0;  // CLOSE_LOT: a closure label is due
    double waste = 0;  // PERSFRIDO
    bool manual = false;  // INSMAN
    // The lot window cuts the column texts, the key and the description to their columns; the
    // importer writes them whole, so that an over-long text refuses its record.
    bool cutToColumns = false;
};

}  // namespace talvero::lots
