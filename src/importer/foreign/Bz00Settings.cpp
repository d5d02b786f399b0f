#include "importer/foreign/Bz00Settings.h"

#include "common/IniAccess.h"
#include "importer/foreign/ForeignSettingsReader.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Regional.h"
#include "state/ImporterState.h"

namespace talvero::importer {

namespace {

QString withoutNullWord(QString text) { return text.remove(QStringLiteral("@NULL")); }

}  // namespace

void InizializzoValoriBZ00_INI(const QString& /*section*/)
{
    ForeignSettings& s = Importer().Foreign;
    s.ConvBancoCache.fill(-1);
    s.ConvGruppoCache.fill(-1);
    s.NoTemplate.clear();
    LoadForeignKeys(ForeignReader::Bz00);
    if (s.FileSN.isEmpty())
        s.FileSN = Importer().XelFormat ? QStringLiteral("bz00SN_xel.set") : QStringLiteral("bz00SN.set");
    s.SeparatoreRighePlu = withoutNullWord(s.SeparatoreRighePlu);
    s.SeparatoreIngredienti = withoutNullWord(s.SeparatoreIngredienti);
    if (s.OverWriteToDes == 0) {
        s.CheckSecondaRigaDescrizione.clear();
        s.HandleFont = 0;
    }
    s.SeparatoreIngredienti.replace(QLatin1Char('|'), QStringLiteral("\r\n"));
    s.ConvEtinCache.fill(-1);
    s.DecimalSeparator = basic::regional::DecimalSeparator;
    s.KeySection = QStringLiteral("BZ00VA");
}

int16_t ConvEtinOf(const QString& labelType)
{
    // The number the field begins with: an empty field is type 0.
    const int32_t i = basic::CLng(basic::Variant(basic::Val(basic::Variant(labelType))));
    if (i < 0 || i > 99)
        basic::raiseError(basic::err::SubscriptOutOfRange);
    int16_t& cached = Importer().Foreign.ConvEtinCache[size_t(i)];
    if (cached == -1) {
        const QString nn = (QStringLiteral("00") + labelType).right(2);
        const QString value = common::ReadIni(ImporterFile(QStringLiteral("Impvarno.ini")), QStringLiteral("VARBIZ"),
                                              QStringLiteral("ConvEtin") + nn, QStringLiteral("0"));
        cached = basic::CInt(basic::Variant(value.trimmed()));
    }
    return cached;
}

}  // namespace talvero::importer
