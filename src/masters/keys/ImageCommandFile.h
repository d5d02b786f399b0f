#pragma once
#include <QString>

// The picture keys of the touch-screen scales towards their transfer program: the image fields
// of one key, and xmlcmd.xml with the images and the screen layout of the keys to send.
namespace talvero::keys {

// A picture name as PKEY stores it: a bare file name (no folder separator, no "..", no drive),
// the only kind that is loaded, copied, deleted or sent as an FTP source.
bool IsBareImageName(const QString& name);

// Updates the image fields of the PKEY row of department, scale, key number and PLU; true when
// the statement ran (also when no row matched), false when it failed or a number is none.
bool SaveKeyPict(const QString& department, const QString& scale, const QString& plu, const QString& key,
                 const QString& imageName, int16_t disabled, int16_t pluText, const QString& text, int16_t shelf,
                 int16_t pflag);

// Writes xmlcmd.xml into `folder` (ending in a separator) for the touch-screen keys to write or to
// remove: those with PFLAG 1 or 2 or FLAG 2. True when it ran through, also when no key
// qualified (then nothing is written and the old files stay); false when the database could not
// be read. A file that cannot be created or written raises its error to the caller.
// `written` (when given) tells whether a file was written.
bool WriteImagesXml(const QString& folder, const QString& ftpServer, bool* written = nullptr);

}  // namespace talvero::keys
