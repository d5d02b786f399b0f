// The settings readers: the [4PLU] mask of the label records, the [VDLOTTI] columns and texts,
// and the main program's lot settings.
#include "importer/shell/ImporterSettings.h"
#include "platform/files/TextFile.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using importer::Importer;

void writeIni(const ProgramFolder& folder, const QStringList& lines)
{
    files::WriteLines(folder.file(QStringLiteral("Impvarno.ini")), lines);
}

// The fields taken, as a string of 18 "S"/"N".
QString taken()
{
    QString flags;
    for (bool f : Importer().Rec05Fields)
        flags += f ? QLatin1Char('S') : QLatin1Char('N');
    return flags;
}

TEST(ImporterSettings, TheLabelMaskTakesAFieldWithAnSAmongItsPositions)
{
    ProgramFolder folder;
    // The mask has more positions than there are fields, so a field may own several of them. An S
    // at position 1 takes field 1, at position 3 field 2, at position 25 field 12 and at position
    // 37 field 18. Positions past the end of a short mask count as not taken, but an empty mask
    // takes everything.
    const std::pair<QString, QString> rows[] = {
        {QString(), QStringLiteral("SSSSSSSSSSSSSSSSSS")},  // missing or empty: every field
        {QStringLiteral("N"), QStringLiteral("NNNNNNNNNNNNNNNNNN")},
        {QStringLiteral("S"), QStringLiteral("SNNNNNNNNNNNNNNNNN")},  // LabelN only
        {QStringLiteral("nns"), QStringLiteral("NSNNNNNNNNNNNNNNNN")},  // lower case counts; LFlag
        {QStringLiteral("NNNNNNNNNNNNNNNNNNNNNNNNS"), QStringLiteral("NNNNNNNNNNNSNNNNNN")},  // 25: Nutri
        {QString(36, QLatin1Char('N')) + QLatin1Char('S'), QStringLiteral("NNNNNNNNNNNNNNNNNS")},  // DateCode3
    };
    for (const auto& [mask, expected] : rows) {
        writeIni(folder, {QStringLiteral("[4PLU]"), QStringLiteral("IgnoraRec05=CANC"), QStringLiteral("SNRec05=") + mask});
        // The flags live in the shared Importer() state and carry over between rows. Row one sets
        // all 18 and row two expects none, so the reader has to write every flag on each call.
        importer::InizializzoValori4PLU_INI();
        EXPECT_EQ(taken(), expected) << qPrintable(mask);
        EXPECT_EQ(Importer().IgnoraRec05, QStringLiteral("CANC"));
    }
}

TEST(ImporterSettings, LotFileColumnsAndTextsHaveTheirDefaultsAndNullMakesATextEmpty)
{
    ProgramFolder folder;
    writeIni(folder, {QStringLiteral("[VDLOTTI]"), QStringLiteral("RTRC_Razza=21"), QStringLiteral("TR3_AUTMIN="),
                      QStringLiteral("TA2_AUTMIN=@NULL"), QStringLiteral("TA1_AUTMIN=Reg.@NULL 1")});
    importer::InizializzoValoriVDLOTTI_INI();
    const auto& s = Importer();
    // Columns left out of the file default to their index plus one: index 0 gives 1 and index 13
    // gives 14. RTRC_Razza sets index 2 to 21.
    EXPECT_EQ(s.VdLottiColumns[0], 1);
    EXPECT_EQ(s.VdLottiColumns[2], 21);
    EXPECT_EQ(s.VdLottiColumns[13], 14);
    EXPECT_EQ(s.TR3_AUTMIN, QStringLiteral("IT518KV"));  // empty: the default
    // An empty value means the default, so @NULL is the way to ask for an empty text. Inside a
    // longer value the mark is cut out and the rest kept: "Reg.@NULL 1" becomes "Reg. 1".
    EXPECT_EQ(s.TA2_AUTMIN, QString());
    EXPECT_EQ(s.TA1_AUTMIN, QStringLiteral("Reg. 1"));
    EXPECT_EQ(s.TA1_RAZZA, QStringLiteral("Chianina IGP Vitellone Bianco Appennino Centrale"));
}

TEST(ImporterSettings, TheMainProgramsSettingsComeFromItsFolderOrTheImportersOwn)
{
    ProgramFolder folder;
    files::WriteLines(folder.file(QStringLiteral("TALVERO.INI")),
                      {QStringLiteral("[Setup]"), QStringLiteral("LivelloTracciabilita=2"), QStringLiteral("[Talvero]"),
                       QStringLiteral("MaxShortcode=999")});
    // This test has written no TALVERO_INI entry yet, so the settings come from the TALVERO.INI in
    // the program folder.
    importer::InizializzoValoriQKLOTTI_INI();
    EXPECT_EQ(settings::setup().LivelloTracciabilita, 2);
    EXPECT_EQ(settings::setup().MaxShortcode, 999);
    EXPECT_EQ(settings::setup().SecondaSogliaGiorni, 0);

    QDir(folder.path()).mkdir(QStringLiteral("main"));
    files::WriteLines(folder.file(QStringLiteral("main/talvero.ini")),
                      {QStringLiteral("[Setup_BarCode]"), QStringLiteral("SecondaSogliaGiorni=7")});
    // TALVERO_INI names the folder, not the file; the file in it is found under its lower-case
    // name.
    writeIni(folder, {QStringLiteral("[TALVERO]"), QStringLiteral("TALVERO_INI=") + folder.file(QStringLiteral("main"))});
    importer::InizializzoValoriQKLOTTI_INI();
    EXPECT_EQ(settings::setup().SecondaSogliaGiorni, 7);
    // 999 and 2 were read the first time. The new file has neither key, so both return to their
    // defaults, 99 and 0: a second read keeps nothing of the first and does not fall back on the
    // program folder's file.
    EXPECT_EQ(settings::setup().MaxShortcode, 99);
    EXPECT_EQ(settings::setup().LivelloTracciabilita, 0);
}

}  // namespace
}  // namespace talvero::test
