/*
 * Puts the program's global state into a known shape for the lot window tests and takes the shared
 * hooks down again afterwards. The constructor fills the settings, folders, departments and screen
 * size and swaps the log-off hook for a counter; the destructor puts the earlier hook back and
 * clears the dialogs, the screen size and the report spool. The row helpers write straight to
 * RTRC, so a test lays out its register before drive opens the window and runs the test's actions
 * in it.
 */
#include "lotwindow/forms/KV40Fixture.h"

#include "answers/InterpretRCmd.h"
#include "common/forms/ScreenUnits.h"
#include "platform/account/SessionEnd.h"
#include "platform/basic/Conversions.h"
#include "reports/ReportControl.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "state/LotState.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/LotWindowDialogs.h"
#include "transfer/AnswerInterpreter.h"

#include <QDir>
#include <QFile>
#include "SourceDir.h"

namespace talvero::test {

KV40Test::KV40Test() : previousEnd_(account::LogOffAndRestart())
{
    UseUpgradedSchema(shop);
    // The settings are global, so a fresh Setup drops whatever an earlier test left in them.
    settings::setup() = settings::Setup{};
    auto& s = settings::setup();
    s.DSN = QStringLiteral("talvero");
    s.MaxShortcode = 99;
    s.TipoScanner = 1;
    s.Confezionato = s.ConfezionatoRaw = QStringLiteral("CONFEZIONATO");
    s.Macinato = s.MacinatoRaw = QStringLiteral("MACINATO");
    s.CartellaRapporti = shop.path();
    s.CartellaLavoro = shop.file(QStringLiteral("work"));
    s.LockFile = shop.file(QStringLiteral("TALVERO.LCK"));
    QDir().mkpath(s.CartellaLavoro);
    QFile::copy(QStringLiteral(TALVERO_SOURCE_DIR "/data/reports/TRCCOL.RPT"), shop.file(QStringLiteral("TRCCOL.RPT")));
    common::SetScreenSize(QSize(800, 600));
    exec(QStringLiteral("DELETE FROM REPARTI"));
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, TRACC) VALUES (2, 'SALUMI', -1), (3, 'CARNI', -1), "
                        "(7, 'POLLAME', -1), (9, 'PANE', 0)"));
    // The lambda holds this fixture's address, so the destructor has to put the earlier hook back
    // before the counter goes away.
    account::LogOffAndRestart() = [this] { ++logOffs; };
}

KV40Test::~KV40Test()
{
    account::LogOffAndRestart() = previousEnd_;
    lotwindow::SetLotWindowDialogs(nullptr);
    common::SetScreenSize({});
    reports::SPOOL().Reset();
}

LotSendScope::LotSendScope()
{
    auto& s = settings::setup();
    s.LivelloTracciabilita = 2;
    s.MaxShortcodeTova = 99;
    lots::ChangedLotsOnly = 1;
    answers::InstallAnswerInterpreter();
}

LotSendScope::~LotSendScope() { transfer::SetAnswerInterpreter({}); }

void KV40Test::exec(const QString& sql) { db().execute(sql); }

// Null and an empty text both come back as "", so a test that expects "" cannot tell them apart.
QString KV40Test::value(const QString& sql)
{
    const basic::Variant v = shop.scalar(sql);
    return v.isNull() ? QString() : basic::CStr(v);
}

void KV40Test::columns(int department, const QString& norm, const QString& maci)
{
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, RIGA1, RIGA2, RIGA3, "
                        "CODICE1, NORM, MACI) VALUES (0, %1, 0, 0, 0, 0, 'LOTTO', 'ORIGINE', ' ', '1', '%2', '%3')")
             .arg(department)
             .arg(norm, maci));
}

void KV40Test::lot(int department, int riga, int serial, int status, int flag, const QString& description,
                   const QString& text1, const QString& text2)
{
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, INSMAN, DESSHS, RIGA1, "
                        "RIGA2) VALUES (%1, %2, 0, %3, %4, %5, 0, '%6', '%7', '%8')")
             .arg(riga)
             .arg(department)
             .arg(serial)
             .arg(status)
             .arg(flag)
             .arg(description, text1, text2));
}

void KV40Test::drive(const QString& department, const std::function<void(lotwindow::KV40&)>& act)
{
    // The department is set before the window is constructed, so it is in place whenever the
    // window reads it. The tests finish act by leaving the window themselves, mostly with
    // Command1[4].
    reports::RepartoLotti = department;
    lotwindow::KV40 window;
    road.exec(window, [&](QWidget&) { act(window); });
}

}  // namespace talvero::test
