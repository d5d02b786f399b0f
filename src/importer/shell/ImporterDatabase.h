#pragma once
#include <QString>
#include <cstdint>

namespace talvero::importer {

// The data source and login of [TALVERO] in Impvarno.ini: DSN ("TALVERO"), DB_USER ("sa") and
// DB_PASSWORD (empty). The login is a setting and never goes to a log.
struct ImporterLogin {
    QString dsn;
    QString user;
    QString password;
};
ImporterLogin ReadImporterLogin();

// Opens the shared connection on the importer's data source and binds the shared command to it;
// no box on a failure (the start-up reports it), which says whether another station holds the
// database past the busy wait.
enum class DbOpening { Open, Busy, Failed };
DbOpening OpenShopDB();
inline bool OpenDB() { return OpenShopDB() == DbOpening::Open; }

// The database version (ReadTalveroDBVersion): WINVERSION's VERSIONE, 0 without a table, row or
// value; from 30000 on negative unless RTRC has SERIALNUMBER, from 40000 on unless it also has
// FLGUPD. Any other failure (a busy, locked or unreadable database) raises: read as 0 it would
// run the oldest writers on a newer shop.
int32_t ReadTalveroDBVersion();

}  // namespace talvero::importer
