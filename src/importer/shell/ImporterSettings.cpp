#include "importer/shell/ImporterSettings.h"

#include "common/IniAccess.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "state/ImporterState.h"
#include "settings/SetupKeys.h"
#include "state/Setup.h"

#include <QDir>
#include <utility>

namespace talvero::importer {

namespace {

QString impvarno(const char* section, const char* key, const QString& defaultValue)
{
    return common::ReadIni(ImporterFile(QStringLiteral("Impvarno.ini")), QString::fromLatin1(section),
                           QString::fromLatin1(key), defaultValue);
}

// The number value of the text as a 16-bit number; one out of range reads 0.
int16_t number(const QString& text)
{
    try {
        return basic::CInt(basic::Variant(basic::Val(basic::Variant(text))));
    } catch (const basic::BasicError&) {
        return 0;
    }
}

// The data positions (1-based, in the record's data part) of the 18 fields of a kind-05 record.
constexpr std::pair<int, int> kRec05Positions[18] = {
    {1, 2}, {3, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17},
    {18, 19}, {20, 21}, {22, 26}, {27, 29}, {30, 32}, {33, 34}, {35, 35}, {36, 36}, {37, 37},
};

// The [VDLOTTI] column keys in the order of ImporterState::VdLottiColumns; defaults 1 to 14.
constexpr const char* kVdLottiKeys[14] = {
    "RTRC_ID", "RTRC_DocID", "RTRC_Razza", "RTRC_TipoGen", "RTRC_AutMin", "RTRC_Categ", "RTRC_MacellatoIn",
    "RTRC_NatoIn", "RTRC_IngrassatoIn", "RTRC_SezionatoIn", "RTRC_IngrassatoDa", "RTRC_MacellatoDa",
    "RTRC_SezionatoDa", "RTRC_OrgControllo",
};

QString fixedText(const char* key, const char* defaultValue)
{
    return impvarno("VDLOTTI", key, QString::fromUtf8(defaultValue)).remove(QStringLiteral("@NULL"));
}

}  // namespace

void InizializzoValori4PLU_INI()
{
    ImporterState& s = Importer();
    s.VatPercents.clear();  // the VAT table may have changed since the last import
    s.IgnoraRec05 = impvarno("4PLU", "IgnoraRec05", QString());
    const QString mask = impvarno("4PLU", "SNRec05", QString()).toUpper();
    for (size_t i = 0; i < s.Rec05Fields.size(); ++i) {
        const auto [first, last] = kRec05Positions[i];
        bool taken = mask.isEmpty();
        for (int p = first; p <= last && !taken; ++p)
            taken = p <= mask.size() && mask.at(p - 1) == QLatin1Char('S');
        s.Rec05Fields[i] = taken;
    }
}

void InizializzoValoriVDLOTTI_INI()
{
    ImporterState& s = Importer();
    for (size_t i = 0; i < s.VdLottiColumns.size(); ++i)
        s.VdLottiColumns[i] = number(impvarno("VDLOTTI", kVdLottiKeys[i], QString::number(i + 1)));
    s.TR3_AUTMIN = fixedText("TR3_AUTMIN", "IT518KV");
    s.TA1_RAZZA = fixedText("TA1_RAZZA", "Chianina IGP Vitellone Bianco Appennino Centrale");
    s.TA1_AUTMIN = fixedText("TA1_AUTMIN", "Art.10 Reg.(CE) 510/2006");
    s.TA2_TIPOGEN = fixedText("TA2_TIPOGEN", "Chianino 7K");
    s.TA2_AUTMIN = fixedText("TA2_AUTMIN", "IT518KV");
}

void InizializzoValoriQKLOTTI_INI()
{
    ImporterState& s = Importer();
    s.TalveroIniFolder = files::NativePath(impvarno("TALVERO", "TALVERO_INI", files::ProgramFolder()));
    const QString ini = files::FindFileNoCase(s.TalveroIniFolder, QStringLiteral("TALVERO.INI"));
    const QString file = ini.isEmpty() ? QDir(s.TalveroIniFolder).filePath(QStringLiteral("TALVERO.INI")) : ini;
    // The main program's own key rows give each key's section and default; its numbers are read
    // as their leading number, a 16-bit whole number (0 out of range).
    settings::Setup& setup = settings::setup();
    for (const char* name : {"MaxShortcode", "Descrizione_Lotto_Auto", "IngresVincoloData", "SecondaSogliaGiorni", "PQC",
                             "LivelloTracciabilita"}) {
        const settings::SetupKey& key = *settings::FindSetupKey(QString::fromLatin1(name));
        const QString text = common::ReadIni(file, QString::fromLatin1(key.section), QString::fromLatin1(key.key),
                                             QString::fromLatin1(key.defaultValue));
        if (const auto* field = std::get_if<int16_t settings::Setup::*>(&key.field))
            setup.*(*field) = number(text);
        else
            settings::StoreKeyText(key, setup, text);
    }
}

}  // namespace talvero::importer
