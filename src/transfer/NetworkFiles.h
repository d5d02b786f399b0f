#pragma once
#include <QString>

namespace talvero::transfer {

// File names of a network run.
inline const QString kCmdTxt = QStringLiteral("CMD.TXT");
inline const QString kRcmdTxt = QStringLiteral("RCMD.TXT");
inline const QString kXmlCmd = QStringLiteral("xmlcmd.xml");
inline const QString kXmlAnswer = QStringLiteral("xmlcmd_rd.xml");
inline const QString kXmlStatus = QStringLiteral("xmlcmd_rd_status.xml");

// A folder setting made native; an empty setting is the program folder when `programFolderWhenEmpty`,
// else it stays empty.
QString NetworkFolder(const QString& setting, bool programFolderWhenEmpty);
// The work folder (setting CartellaLavoro), native.
QString WorkFolder();
// A file of a folder; an empty folder stands for the root, as "\" followed by the name did.
QString FileIn(const QString& folder, const QString& name);
// True when both name the same folder: trailing separators, "." and links do not count.
bool SameFolder(const QString& a, const QString& b);

// A missing file is passed over by both; a file that cannot be deleted or copied raises error 75.
// CopyNetworkFile replaces the target; a file copied onto itself is left as it is.
void DeleteNetworkFile(const QString& path);
void CopyNetworkFile(const QString& from, const QString& to);

}  // namespace talvero::transfer
