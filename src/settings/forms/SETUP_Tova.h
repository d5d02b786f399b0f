#pragma once
#include "settings/forms/SerialSetupForm.h"

namespace talvero::settings {

// The serial parameters and time-out of W6 line "1" or "2", shown from the settings record.
class SETUP_Tova final : public SerialSetupForm {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SETUP_Tova)

public:
    // tipo: "1" the first W6 line, "2" the second; the window fills for that line.
    explicit SETUP_Tova(const QString& tipo, QWidget* parent = nullptr);

    QString Tipo() const { return tipo_; }
    void setTipo(const QString& tipo);  // fills the window again for that line

    void Msk1_Change();  // port: 1 to 64
    void Msk2_Change();  // time-out: 0 to 3000

private:
    void Form_Load();
    bool Accept() override;

    QString tipo_;
};

}  // namespace talvero::settings
