#pragma once
#include "db/Command.h"
#include "db/Connection.h"

#include <QString>
#include <functional>

namespace talvero::db {

// The program-wide database objects: one connection, one command bound to it, the shared SQL
// text and the connection text the report control shares. Created on first use.
Connection& DbConnection();
Command& DbCommand();
QString& SqlText();
QString& ConnectString();
// Runs the writes an object leaves waiting as it goes (from its destructor): nothing raised
// leaves, and SqlText keeps the statement of the error that ended the walk, if one did.
void FinishQuietly(const std::function<void()>& write);

// The data source a program opens and the login it opens it with.
struct DataSourceLogin {
    QString dsn;
    QString user;
    QString password;
};

// Opens DbConnection on the data source and binds DbCommand to it.
bool OpenData(const DataSourceLogin& source);
// Whether the last OpenData failed because another connection held the database.
bool OpenDataFoundBusy();
// The schema version stored in WINVERSION: 0 when the table is missing, has no row, or its first
// row's VERSIONE is Null or no whole number. Any other failure of the read (the database busy or
// locked past the wait, an I/O error, a file that is no database) raises the database's error:
// read as 0, it would start the whole ladder over current data.
int32_t GetVersion();

}  // namespace talvero::db
