#include "db/ErrorMap.h"

#include <QRegularExpression>
#include <cerrno>
#include <sqlite3.h>

namespace talvero::db {

namespace {

struct ErrorEntry {
    DbFault fault;
    long number;
    const char* text;  // %1 stands for the object's name
};

// The one table of numbers and texts.
constexpr ErrorEntry kErrors[] = {
    {DbFault::DuplicateKey, err::CommandError,
     "Le modifiche richieste alla tabella non sono state apportate perché creerebbero voci duplicate "
     "nell'indice, nella chiave primaria o nella relazione."},
    {DbFault::TooLong, err::CommandError,
     "Il campo '%1' è troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere."},
    {DbFault::DataTypeMismatch, err::DataTypeMismatch, "Tipo di dati non corrispondente nell'espressione criterio."},
    {DbFault::TableExists, err::CommandError, "La tabella '%1' esiste già."},
    {DbFault::IndexExists, err::CommandError, "L'indice '%1' esiste già."},
    {DbFault::ColumnExists, err::CommandError, "Il campo '%1' esiste già nella tabella."},
    {DbFault::TableMissing, err::ObjectNotFound, "Impossibile trovare la tabella o la query di input '%1'."},
    {DbFault::IndexMissing, err::CommandError, "Impossibile trovare l'indice '%1'."},
    {DbFault::ColumnMissing, err::CommandError, "Impossibile trovare il campo '%1'."},
    {DbFault::UnknownName, err::MissingParameter, "Parametri insufficienti. Previsto 1 ('%1')."},
    {DbFault::Syntax, err::CommandError, "Errore di sintassi nell'istruzione SQL."},
    {DbFault::NoCurrentRecord, err::NoCurrentRecord,
     "BOF o EOF è True oppure il record corrente è stato eliminato. L'operazione richiesta richiede un "
     "record corrente."},
    {DbFault::ItemNotFound, err::ItemNotFound,
     "Impossibile trovare l'elemento nell'insieme corrispondente al nome o al numero richiesto ('%1')."},
    {DbFault::ObjectClosed, err::ObjectClosed, "Operazione non consentita se l'oggetto è chiuso."},
    {DbFault::ObjectOpen, err::ObjectOpen, "Operazione non consentita se l'oggetto è aperto."},
    {DbFault::ObjectInvalid, err::ObjectInvalid, "Oggetto non valido o non più impostato."},
    {DbFault::ConnectionUnusable, err::ConnectionUnusable,
     "Impossibile utilizzare la connessione per eseguire l'operazione. La connessione è chiusa o non è "
     "valida in questo contesto."},
    {DbFault::ReadOnly, err::ReadOnly, "Il recordset non consente l'aggiornamento."},
    {DbFault::DataSourceMissing, err::Unspecified,
     "Nome origine dati '%1' non trovato e driver predefinito non specificato."},
    {DbFault::DatabaseUnreadable, err::Unspecified, "Impossibile aprire il database '%1'."},
    {DbFault::InvalidUseOfNull, err::InvalidUseOfNull, "Utilizzo non valido di Null."},
    {DbFault::ObjectNotSet, err::ObjectNotSet, "Variabile oggetto o variabile del blocco With non impostata."},
    {DbFault::ColumnIndexed, err::CommandError, "Impossibile eliminare il campo '%1'. Fa parte di uno o più indici."},
    {DbFault::TwoCounters, err::CommandError, "Una tabella può avere un solo campo contatore ('%1')."},
    {DbFault::NoTransaction, err::NoTransaction, "Nessuna transazione attiva."},
    {DbFault::DiskFull, err::Unspecified, "Impossibile scrivere nel database: disco pieno."},
    {DbFault::Other, err::Unspecified, "Errore non specificato."},
};

const ErrorEntry& entryOf(DbFault fault)
{
    for (const ErrorEntry& e : kErrors)
        if (e.fault == fault)
            return e;
    return kErrors[std::size(kErrors) - 1];
}

QString firstCapture(const QString& message, const char* pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(pattern)).match(message);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

DbError makeError(DbFault fault, const QString& name, const QString& detail, int sqliteCode)
{
    const ErrorEntry& e = entryOf(fault);
    QString text = QString::fromUtf8(e.text);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(name);
    if (!detail.isEmpty())
        text += QLatin1String(" (") + detail + QLatin1Char(')');
    return DbError(e.number, text, sqliteCode);
}

bool IsLockOrDiskError(const basic::BasicError& error)
{
    const auto* dbError = dynamic_cast<const DbError*>(&error);
    if (!dbError)
        return false;
    switch (dbError->sqliteCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL: return true;
    default: return false;
    }
}

bool IsBusyError(const basic::BasicError& error)
{
    const auto* dbError = dynamic_cast<const DbError*>(&error);
    const int primary = dbError ? dbError->sqliteCode() & 0xff : 0;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

QString BusyArchiveText() { return QStringLiteral("Archivio in uso da un'altra postazione, riprovare"); }

bool isDuplicateKeyCode(int code) { return code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY; }

DbError errorFromSqlite(int code, const QString& message, int systemErrno)
{
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && (systemErrno == ENOSPC || systemErrno == EDQUOT)))
        return makeError(DbFault::DiskFull, {}, message, code);
    if (isDuplicateKeyCode(code))
        return makeError(DbFault::DuplicateKey, {}, {}, code);
    if (code == SQLITE_CONSTRAINT_CHECK) {
        // Width checks are named "width_<column>" (see ColumnType.cpp).
        const QString column = firstCapture(message, "width_([^\\s]+)");
        if (!column.isEmpty())
            return makeError(DbFault::TooLong, column, {}, code);
        if (message.contains(QLatin1String("typeof(")))  // the check of a number column (ColumnType.cpp)
            return makeError(DbFault::DataTypeMismatch, {}, {}, code);
    }
    if (code == SQLITE_MISMATCH)  // text into a counter
        return makeError(DbFault::DataTypeMismatch, {}, {}, code);
    if (primary == SQLITE_ERROR) {
        QString name = firstCapture(message, "^table \"?([^\"\\s]+)\"? already exists");
        if (!name.isEmpty())
            return makeError(DbFault::TableExists, name, {}, code);
        name = firstCapture(message, "^no such table: (?:main\\.)?(.+)$");
        if (!name.isEmpty())
            return makeError(DbFault::TableMissing, name, {}, code);
        name = firstCapture(message, "^no such column: (.+)$");
        if (!name.isEmpty())
            return makeError(DbFault::UnknownName, name, {}, code);
        name = firstCapture(message, "^duplicate column name: (.+)$");
        if (!name.isEmpty())
            return makeError(DbFault::ColumnExists, name, {}, code);
        if (message.contains(QLatin1String("syntax error")) || message.contains(QLatin1String("incomplete input")))
            return makeError(DbFault::Syntax, {}, message, code);
        if (message.contains(QLatin1String("no such function")))
            return makeError(DbFault::Syntax, {}, message, code);
        return makeError(DbFault::Other, {}, message, code);
    }
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        return makeError(DbFault::Other, {}, message, code);
    return makeError(DbFault::Other, {}, message, code);
}

}  // namespace talvero::db
