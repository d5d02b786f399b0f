#pragma once
#include <QString>
#include <QStringList>

// The picture key shown in the picture-key window or in the image editor. Written by both
// windows; the selection outlives them.
namespace talvero::keys {

struct PictureKeySelection {
    QString department, scale, key, plu;
    QString picturePath;  // the full path last chosen in an image dialog
    bool pictureChosen = false;
    QString pictureName;  // IMGNAME of the key shown
};
inline PictureKeySelection PictKeySelection;
// Department, scale, key number and PLU, filled by the opener of the image editor.
inline QStringList PictKeyArgs;

inline void ResetPictureKeyState()
{
    PictKeySelection = PictureKeySelection{};
    PictKeyArgs.clear();
}

}  // namespace talvero::keys
