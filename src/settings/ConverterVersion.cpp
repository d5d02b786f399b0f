/*
 * Switches the converter off for this run when its program file is older than the required
 * minimum, telling the user at once and leaving the same text for the next run's log.
 */
#include "settings/ConverterVersion.h"

#include "state/WinMainCaption.h"
#include "platform/fileversion/FileVersion.h"
#include "platform/files/NativePath.h"
#include "platform/ui/Ui.h"
#include "state/NetworkState.h"
#include "state/Setup.h"

#include <QFileInfo>

namespace talvero::settings {

int32_t GetFileVersionNumber(const QString& path)
{
    const auto version = fileversion::ReadFixedFileVersion(path);
    if (!version)
        return 0;
    const auto half = [](uint32_t word, int shift) { return int32_t(int16_t(uint16_t(word >> shift))); };
    return half(version->fileVersionMS, 16) * 10000 + half(version->fileVersionMS, 0) * 1000
        + half(version->fileVersionLS, 0);
}

void CheckW6ToNorvaVersion()
{
    Setup& s = setup();
    const QString path =
        files::ResolveFileNoCase(files::NativePath(s.NorvaPercorso + QStringLiteral("\\W6TONORVA.EXE")));
    if (s.Norva <= 0 || !QFileInfo(path).isFile())
        return;
    if (GetFileVersionNumber(path) >= kMinW6ToNorvaVersion)
        return;
    const QString warning = QStringLiteral("ATTENZIONE:\r\n\r\nE' necessario aggiornare W6ToNorva alla versione 4.7.0\r\n"
                                           "in attesa, il driver e' stato temporaneamente disabilitato.");
    ui::MsgBox(warning, ui::mb::OKOnly | ui::mb::Exclamation, mainwin::WinMainCaption);
    // The double break goes first, or it would turn into two commas. The copy is needed because
    // replace() works in place.
    transfer::LogLinesForNextRun << QString(warning).replace(QStringLiteral("\r\n\r\n"), QStringLiteral(" "))
                                        .replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    // Changes the setting in memory; a later check then returns early without a second warning.
    s.Norva = 0;
}

}  // namespace talvero::settings
