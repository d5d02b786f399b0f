#pragma once
#include "lotwindow/BeefLabel.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace talvero::lots {
struct LotEntry;
}
namespace talvero::serial {
struct PortSettings;
}

namespace talvero::lotwindow {

// What the scanner window needs of the lot window it serves.
class LotWindowLink {
public:
    virtual ~LotWindowLink() = default;
    virtual lots::LotEntry& entry() = 0;
    virtual QString shortCode() const = 0;  // Msk1
    virtual void setShortCode(const QString& code) = 0;
    // GetNextRTRCShortcode; the database held by another station is raised.
    virtual int16_t nextShortCode() = 0;
    // Command1_Click(100); false when the store failed and the lot window told it.
    virtual bool insertLot() = 0;
};

// The scanner window's work: the characters of one barcode, the label field table the barcodes
// fill, and handing a label to the lot window (its columns, the label weight and, in cumulative
// mode, the lot inserted at once). PQC 3 is the cumulative mode.
class ScannerAcquisition final {
public:
    explicit ScannerAcquisition(LotWindowLink& lotWindow, LabelLookups lookups = ShopLookups());

    // Opening: the trace log on, the next short code put in the lot window, all emptied. A short
    // code that cannot be read is raised, the trace log off again and the lot window as it was.
    void Form_Load();
    // The activation's log lines (cumulative mode); the log file deleted first.
    void startLog();
    // One character of a barcode (Text1_KeyPress). True when it ended the barcode (carriage
    // return): the barcode was parsed and, in cumulative mode, a complete label was accepted.
    bool keyPress(ushort code);
    // The label's values into the lot window (Accetta); true when the window is to close. An
    // automatic insert that failed (the lot window told it) leaves the short code on its row; the
    // next short code that cannot be read after a stored lot is told in the `Failure` box.
    bool Accetta();
    // Esci: the closing log line and showLog when more than one line was logged, the trace log
    // off, the lot window's short code back as it was before the window last changed it.
    void Esci(const std::function<void()>& showLog);
    // Whether every mapped column of the lot window finds a value in the label.
    bool CheckEndTest() const;

    const QString& panel() const { return panel_; }
    const LabelFields& fields() const { return fields_; }
    bool cumulative() const;

private:
    void AssegnaShortcode();
    void clearBuffer();

    LotWindowLink& lot_;
    LabelLookups lookups_;
    LabelFields fields_;
    QString buffer_;
    int count_ = 0;  // NumCaratteri: characters after the 100th are counted, not kept
    QString panel_;
    bool automatic_ = false;  // AccettaAutomatico
    QString savedShortCode_;  // ShortcodeSalvato
};

// The scanner port settings of the stored indexes; nullopt for an index outside its list.
std::optional<serial::PortSettings> ScannerPortSettings();

}  // namespace talvero::lotwindow
