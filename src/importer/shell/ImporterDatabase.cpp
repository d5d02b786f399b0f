/*
 * Opens the shop database from the settings in Impvarno.ini and works out which version it is.
 * OpenShopDB turns the errors it catches into a DbOpening value, while ReadTalveroDBVersion lets
 * database failures through. The version check needs an open connection, because it queries the
 * tables to see whether they bear out the stored number.
 */
#include "importer/shell/ImporterDatabase.h"

#include "common/IniAccess.h"
#include "db/Database.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/StepRunner.h"
#include "platform/ui/Ui.h"

namespace talvero::importer {

namespace {

QString impvarnoIni() { return ImporterFile(QStringLiteral("Impvarno.ini")); }

// A table or column that is not there: the probe's answer, not a failure of the database.
bool isMissingObject(const db::DbError& e)
{
    // Access takes an unknown column name in a query for a parameter without a value, so that
    // error also means the column is absent.
    return e.number() == db::err::ObjectNotFound || e.number() == db::err::MissingParameter;
}

// The first column of the query's first row; none when the query names what the database lacks
// or gives no row.
std::optional<db::Recordset> probe(const QString& sql)
{
    try {
        db::Recordset rows = db::Select(sql);
        return rows;
    } catch (const db::DbError& e) {
        if (isMissingObject(e))
            return std::nullopt;
        // Swallowing other errors here would make a locked RTRC look like a missing column and
        // turn a good version negative.
        throw;
    }
}

bool hasColumn(const QString& sql, const QString& column)
{
    // The query need not return a row, since only the description of its first field is used. The
    // name is compared too, so a query that succeeds with some other first field counts as lacking
    // the column.
    const auto rows = probe(sql);
    return rows && rows->fieldCount() > 0 && rows->fieldInfo(0).name.compare(column, Qt::CaseInsensitive) == 0;
}

}  // namespace

ImporterLogin ReadImporterLogin()
{
    const QString ini = impvarnoIni();
    const QString section = QStringLiteral("TALVERO");
    return {common::ReadIni(ini, section, QStringLiteral("DSN"), QStringLiteral("TALVERO")),
            common::ReadIni(ini, section, QStringLiteral("DB_USER"), QStringLiteral("sa")),
            common::ReadIni(ini, section, QStringLiteral("DB_PASSWORD"), QString())};
}

DbOpening OpenShopDB()
{
    ui::HourglassScope hourglass;
    try {
        basic::StepRunner steps({db::err::ObjectNotSet, db::err::ObjectInvalid});
        const ImporterLogin login = ReadImporterLogin();
        steps.run([&] {
            db::DbConnection().open(QStringLiteral("DSN=") + login.dsn + QStringLiteral(";UID=") + login.user
                                    + QStringLiteral(";PWD=") + login.password + QLatin1Char(';'));
        });
        steps.run([] { db::DbCommand().setActiveConnection(&db::DbConnection()); });
        // Getting here without an exception is not taken as success; the connection's own state
        // decides.
        return db::DbConnection().isOpen() ? DbOpening::Open : DbOpening::Failed;
    } catch (const basic::BasicError& e) {
        // Only BasicError is turned into a result; exceptions of unrelated types go on to the
        // caller.
        return db::IsBusyError(e) ? DbOpening::Busy : DbOpening::Failed;
    }
}

int32_t ReadTalveroDBVersion()
{
    int32_t version = 0;
    if (auto rows = probe(QStringLiteral("SELECT VERSIONE FROM WINVERSION")); rows && !rows->eof()) {
        const basic::Variant value = rows->field(0);
        if (value.isNull())
            return 0;
        version = value.toLong();
    }
    // A version of 25000 is returned without looking at RTRC. At 40000 both columns are needed:
    // with SERIALNUMBER present but FLGUPD missing the result is -40000, so the sign marks the
    // mismatch and the number is kept.
    if (version >= 30000 && !hasColumn(QStringLiteral("SELECT SERIALNUMBER FROM RTRC WHERE RIGA = 0"),
                                       QStringLiteral("SERIALNUMBER")))
        return -version;
    if (version >= 40000
        && !hasColumn(QStringLiteral("SELECT FLGUPD FROM RTRC WHERE RIGA = 0"), QStringLiteral("FLGUPD")))
        return -version;
    return version;
}

}  // namespace talvero::importer
