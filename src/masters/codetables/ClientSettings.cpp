/*
 * Moves one workstation's settings between its PERSONALIZZAZIONE row, the form struct and the
 * running program. OpenClientSettings starts from the running ports and lets LoadRow lay the
 * stored row over the defaults. While the window is open, LireClicked and PortsChanged pass edits
 * straight to the shared settings. SaveClientSettings writes the row and then copies the form into
 * those settings. Its update takes the ports from the running program and not from the form, so
 * PortsChanged has to run before a save for a typed port to be stored.
 */
#include "masters/codetables/ClientSettings.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "state/ClientLink.h"
#include "state/ProgramState.h"
#include "state/Setup.h"
#include "common/ErrorBox.h"

#include <limits>

namespace talvero::service {

namespace {

// A port field as a 16-bit signed number; nullopt when it is none.
std::optional<int16_t> PortOf(const QString& text)
{
    // Blanks around the number are allowed, so " 8080 " gives 8080. An empty field fails in toInt,
    // and 40000 parses as an int but lies above 32767, so both give nullopt.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(value);
}

QString TextOf(const basic::Variant& value) { return value.isNull() ? QString() : value.toString(); }

// A NULL column leaves the form's default in place, or the running value in the case of TIPOCON.
// REPORTDIR then decides how much of the row is used: NULL stops here, blank sets starting values,
// and a filled one lets the remaining columns in.
void LoadRow(db::Recordset& rs, ClientSettingsForm& form)
{
    const auto has = [&](const char* column) { return !rs.field(QString::fromLatin1(column)).isNull(); };
    const auto text = [&](const char* column) { return TextOf(rs.field(QString::fromLatin1(column))); };
    if (has("NOMECONNESSIONE"))
        form.connection = text("NOMECONNESSIONE");
    if (has("OUTPUT"))
        form.output = text("OUTPUT").toInt();
    if (has("TIPOCON"))
        settings::TipoConnessione = text("TIPOCON");
    if (!has("REPORTDIR"))
        return;
    // This undoes the connection name read above. The output choice and TipoConnessione keep what
    // the row gave.
    if (text("REPORTDIR").trimmed().isEmpty()) {
        form.folderList = QStringLiteral("C:\\");
        form.connection = QStringLiteral("TALVERO");
        form.pcId.clear();
        return;
    }
    form.reportDir = text("REPORTDIR");
    form.workDir = text("DIRCLIENT");
    form.pcId = text("NOMEPC");
    // Only a stored 1 ticks the box; 0 or a text that is no number unticks it. With NULL, neither
    // the box nor ModoLire is touched.
    if (has("LIREVALUTA")) {
        form.lire = text("LIREVALUTA").toInt() == 1;
        LireClicked(form.lire);
    }
    form.server = text("IPSERVER");
    form.shop = text("PUNTOVEN");
    form.folderList = form.reportDir;
}

}  // namespace

void LireClicked(bool ticked) { mainwin::ModoLire = ticked ? 1 : 0; }

void PortsChanged(const ClientSettingsForm& form)
{
    // A field that is empty or half typed gives nullopt, and the last valid port stays in force.
    if (const auto port = PortOf(form.serverPort))
        settings::setup().PortaServer = *port;
    if (const auto port = PortOf(form.clientPort))
        settings::PortaClient = *port;
}

ClientSettingsForm OpenClientSettings(const QString& clientKey)
{
    ClientSettingsForm form;
    form.serverPort = QString::number(settings::setup().PortaServer);
    form.clientPort = QString::number(settings::PortaClient);
    ui::HourglassScope hourglass;
    try {
        db::Recordset rs =
            db::Select(db::Sql("SELECT * FROM PERSONALIZZAZIONE WHERE IPCLIENT = '%1'").text(clientKey));
        // Without a row for this key the form keeps its defaults and the running ports. After a
        // database error it is returned with whatever was filled in up to that point.
        if (!rs.eof())
            LoadRow(rs, form);
    } catch (const basic::BasicError& e) {
        if (!common::PassedOverByLookup(e))
            common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("DesRep"), e);
    }
    return form;
}

bool SaveClientSettings(const ClientSettingsForm& form, const QString& clientKey)
{
    ui::HourglassScope hourglass;
    // Names the step in progress. The catch block uses it both as the error box's procedure name
    // and to tell a failed lookup from a failed write.
    QString procedure = QStringLiteral("Command2_Click");
    try {
        // The key alone decides, as the load and the update go by it.
        const bool exists =
            !db::Select(db::Sql("SELECT * FROM PERSONALIZZAZIONE WHERE IPCLIENT = '%1'").text(clientKey)).eof();
        // "None chosen" (-1) is stored as 0, although the running OutputReportIF is left as it was
        // in that case.
        const int output = form.output < 0 ? 0 : form.output;
        const qint64 lire = form.lire ? 1 : 0;  // the box shown, not the running mode
        db::SqlRow row(QStringLiteral("PERSONALIZZAZIONE"));
        // The update leaves NOMECONNESSIONE as stored; only the insert writes the form's
        // connection name.
        if (exists) {
            procedure = QStringLiteral("ModifyData");
            row.number(QStringLiteral("OUTPUT"), qint64(output))
                .text(QStringLiteral("REPORTDIR"), form.reportDir)
                .text(QStringLiteral("DIRCLIENT"), form.workDir)
                .text(QStringLiteral("NOMEPC"), form.pcId, 20)
                .number(QStringLiteral("LIREVALUTA"), lire)
                .text(QStringLiteral("TIPOCON"), settings::TipoConnessione)
                .text(QStringLiteral("IPSERVER"), form.server)
                .text(QStringLiteral("PUNTOVEN"), form.shop)
                .number(QStringLiteral("PTSERVER"), qint64(settings::setup().PortaServer))
                .number(QStringLiteral("PTCLIENT"), qint64(settings::PortaClient))
                .key(QStringLiteral("IPCLIENT"), clientKey, db::KeyKind::Text);
            db::Execute(row.update());
        } else {
            procedure = QStringLiteral("SaveData");
            // A new row starts with RS232, and the running connection type is set to match before
            // the insert is tried.
            settings::TipoConnessione = QStringLiteral("RS232");
            row.text(QStringLiteral("NOMECONNESSIONE"), form.connection)
                .text(QStringLiteral("IPCLIENT"), clientKey)
                .number(QStringLiteral("OUTPUT"), qint64(output))
                .text(QStringLiteral("REPORTDIR"), form.reportDir)
                .text(QStringLiteral("NOMEPC"), form.pcId, 20)
                .number(QStringLiteral("LIREVALUTA"), lire)
                .text(QStringLiteral("TIPOCON"), QStringLiteral("RS232"))
                .text(QStringLiteral("DIRCLIENT"), form.workDir)
                .text(QStringLiteral("PUNTOVEN"), form.shop)
                .number(QStringLiteral("PTCLIENT"), form.clientPort)
                .number(QStringLiteral("PTSERVER"), form.serverPort);
            db::Execute(row.insert());
        }
    } catch (const basic::BasicError& e) {
        // A lookup failure returns before any running setting has been changed. A write failure
        // falls through to the assignments below.
        if (procedure == QLatin1String("Command2_Click")) {
            common::Show(common::ErrorBoxForm::QuietError(), procedure, e);
            return false;  // the window stays open
        }
        common::Show(common::ErrorBoxForm::ProcedureError(), procedure, e);
    }
    settings::setup().CartellaRapporti = form.reportDir;
    mainwin::ModoLire = form.lire ? 1 : 0;
    if (form.output >= 0)
        settings::setup().OutputReportIF = form.output;
    settings::setup().CartellaLavoro = form.workDir;
    settings::IndirizzoServer = form.server;
    return true;
}

}  // namespace talvero::service
