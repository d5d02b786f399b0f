#pragma once
#include <QLabel>
#include <functional>

namespace talvero::keys {

// The picture of a key: a bordered area that stretches its bitmap; a double click asks for
// another picture. Both key windows choose through ChooseKeyPicture.
class KeyImage final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyImage)

public:
    explicit KeyImage(QWidget* parent);
    // Shows the file; false (the picture as it was) when it cannot be loaded.
    bool show(const QString& path);
    void removePicture();

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The file dialog of the pictures: "File Bitmap (*.bmp)" from `start`; "" when left without a
// choice. Tests install their own.
using PictureChooser = std::function<QString(QWidget* parent, const QString& start)>;
QString ChooseKeyPicture(QWidget* parent, const QString& start);
void SetPictureChooser(PictureChooser chooser);

}  // namespace talvero::keys
