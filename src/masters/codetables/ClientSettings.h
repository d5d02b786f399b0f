#pragma once
#include <QString>

namespace talvero::service {

// What the per-client settings window (PERSONAL) shows: one row of PERSONALIZZAZIONE, keyed by
// the workstation's own address.
struct ClientSettingsForm {
    QString connection;  // Text2
    QString pcId;  // Text3, 20 characters at most
    QString server;  // Text5
    QString serverPort;  // Text7(0)
    QString clientPort;  // Text7(1)
    int output = -1;  // Combo1: 0 "Video", 1 "Stampante", -1 none chosen
    bool lire = false;  // Check1
    QString shop;  // Text6
    QString reportDir;  // Text1
    QString workDir;  // Text4
    QString folderList = QStringLiteral("C:\\");  // Dir1 (Drive1 its first three characters)
};

// Form_Load and DesRep: the running ports, then the row of `clientKey`; a loaded lire flag
// reaches ModoLire at once, as a click of the box does.
ClientSettingsForm OpenClientSettings(const QString& clientKey);
// Check1_Click and Text7_Change: the box and the port fields reach the running program at once.
void LireClicked(bool ticked);
void PortsChanged(const ClientSettingsForm& form);
// "&Modifica": inserts or updates the row of `clientKey` (a row under another key is left alone),
// then hands the settings to the running program and gives true: the window closes, also after
// the error box of a failed insert or update. False when the row could not even be looked for.
bool SaveClientSettings(const ClientSettingsForm& form, const QString& clientKey);

}  // namespace talvero::service
