/*
 * Shows a key's bitmap in a fixed frame, reports double clicks on it, and asks for a bitmap file
 * through a replaceable function.
 */
#include "masters/keys/forms/KeyImage.h"

#include <QFileDialog>
#include <QPixmap>

namespace talvero::keys {

namespace {

// The static is created on first use and returned by reference, so SetPictureChooser can assign
// through it.
PictureChooser& chooser()
{
    static PictureChooser current;
    return current;
}

}  // namespace

KeyImage::KeyImage(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setFrameShape(QFrame::Box);
    setScaledContents(true);
    setToolTip(QStringLiteral("Doppio click per aggiungere o modifciare immagine"));
    // At 15 twips a pixel, 2100 / 15 = 140 and 1710 / 15 = 114.
    setFixedSize(140, 114);  // 2100 x 1710 twips
}

// Loads into a local pixmap first, so a failed load leaves the old picture standing. This name
// hides QWidget::show() on a KeyImage; visibility goes through setVisible.
bool KeyImage::show(const QString& path)
{
    QPixmap picture;
    if (path.isEmpty() || !picture.load(path))
        return false;
    setPixmap(picture);
    return true;
}

void KeyImage::removePicture() { setPixmap(QPixmap()); }

void KeyImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (isEnabled())
        emit DblClick();
}

QString ChooseKeyPicture(QWidget* parent, const QString& start)
{
    if (chooser())
        return chooser()(parent, start);
    return QFileDialog::getOpenFileName(parent, QString(), start, QStringLiteral("File Bitmap (*.bmp)"));
}

// An empty function brings the normal file dialog back.
void SetPictureChooser(PictureChooser next) { chooser() = std::move(next); }

}  // namespace talvero::keys
