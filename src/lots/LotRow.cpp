/*
 * Composes the numbered column names of a lot row once, on first use, and hands them out singly or
 * as whole lists; both kinds of getter read the same static set.
 */
#include "lots/LotRow.h"

namespace talvero::lots {

namespace {

// The names, made once: a name read at every row with the same text is found without hashing it
// (Recordset).
struct ColumnNames {
    QStringList text, code, secondCode;
    ColumnNames()
    {
        for (int n = 1; n <= LotRow::kColumns; ++n) {
            text << composed("RIGA", n);
            code << composed("CODICE", n);
            secondCode << composed("BCODICE", n);
        }
    }
    static QString composed(const char* prefix, int n) { return QLatin1String(prefix) + QString::number(n); }
    static const ColumnNames& get()
    {
        static const ColumnNames names;
        return names;
    }
    static QString of(const QStringList& names, const char* prefix, int n)
    {
        // Columns count from 1 and the lists from 0, so column 1 is names[0] and column 30 is
        // names[29]. Another number, say 31, is composed on the spot as RIGA31 instead of reading
        // past the end of the list.
        return n >= 1 && n <= LotRow::kColumns ? names[n - 1] : composed(prefix, n);
    }
};

}  // namespace

QString LotRow::textColumn(int n) { return ColumnNames::of(ColumnNames::get().text, "RIGA", n); }
QString LotRow::codeColumn(int n) { return ColumnNames::of(ColumnNames::get().code, "CODICE", n); }
QString LotRow::secondCodeColumn(int n) { return ColumnNames::of(ColumnNames::get().secondCode, "BCODICE", n); }
const QStringList& LotRow::textColumns() { return ColumnNames::get().text; }
const QStringList& LotRow::codeColumns() { return ColumnNames::get().code; }
const QStringList& LotRow::secondCodeColumns() { return ColumnNames::get().secondCode; }

}  // namespace talvero::lots
