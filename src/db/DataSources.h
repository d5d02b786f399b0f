#pragma once
#include <QString>
#include <QStringList>

namespace talvero::db {

// The files searched for a data source, in order: the program folder's odbc.ini, the file named by
// ODBCINI, ~/.odbc.ini, /etc/odbc.ini.
QStringList dataSourceFiles();

// The database file of a data source: key Database of section [name] in the first file that has
// the section; a relative path is taken from that file's folder. Raises DbError (data source
// missing) when no file names it or its Database key is empty.
QString resolveDataSource(const QString& name);

// The value of one key of a "KEY=value;KEY=value" connection text ("" when absent).
QString connectionValue(const QString& connectString, const QString& key);

}  // namespace talvero::db
