#pragma once
#include <QString>
#include <array>

// The configuration records of one scale for one department: the general configuration
// SCALECONF (record 201) and the parameters of the Tova scales BILANCE_TOVA (record 279). Each is
// replaced as a whole by a save; a save refuses a field that holds no number before anything is
// deleted, and a failed insert keeps the stored row.
namespace talvero::scales {

inline constexpr int kScaleSizes = 9;  // NPLU ... NPTX
inline constexpr int kScaleOptions = 8;  // Check1(0) ... Check1(7)

// Record 201 as the tab "Generale" shows it.
struct ScaleConfigRecord {
    std::array<QString, kScaleSizes> sizes = {QStringLiteral("50"),  QStringLiteral("10"),  QStringLiteral("1"),
                                              QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"),
                                              QStringLiteral("0"),   QStringLiteral("0"),   QStringLiteral("0")};
    std::array<bool, kScaleOptions> options = {};  // by Check1 index
    bool selfServiceByShift = false;  // "Basato sul turno" in "Modalità vendita Self service"
    bool prepackByShift = false;  // the same in "Modalità vendita Preconfezionamento"
    // A button of the frame was clicked: its pair is written; else the pair is written as loaded.
    bool selfServiceChosen = false;
    bool prepackChosen = false;
    QString flags = QStringLiteral("0000");  // CNFFLG as loaded: what no control shows is kept from it
};

// The option word of the record: the shown options and pairs over the word as loaded.
QString PackScaleFlags(const ScaleConfigRecord& record);

// Load: true with the record filled from the row, or left as given when there is none; a Null
// column keeps its default. False when the row cannot be read.
bool LoadData201(const QString& department, const QString& scale, ScaleConfigRecord& record);
bool SaveData201(const QString& department, const QString& scale, const ScaleConfigRecord& record);

// Record 279 as the tab "TOVA Specifico" shows it.
inline constexpr int kTovaFields = 7;  // NODELC, NODELE, INGLEN, DTLINES, DTCOLS, DTLLEN, NSHORT
struct TovaRecord {
    std::array<QString, kTovaFields> fields = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("900"),
                                               QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                               QStringLiteral("0")};
    bool scanner = false;  // "Scanner installato sul canale A": the fourth character of FLAG
    QString flagHead = QStringLiteral("000");  // the first three characters of FLAG as loaded
};
bool LoadData279(const QString& department, const QString& scale, TovaRecord& record);
bool SaveData279(const QString& department, const QString& scale, const TovaRecord& record);

}  // namespace talvero::scales
