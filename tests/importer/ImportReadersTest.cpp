// ImpVarno96 as the program is started: every file kind of the kind table reaches its reader, so
// a kind whose reader is left out of the wiring fails here, not at a shop.
#include "importer/shell/ImportKinds.h"
#include "importer/shell/ImporterShop.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

std::vector<int16_t> builtKinds()
{
    std::vector<int16_t> kinds;
    for (const importer::ImportKind& k : importer::ImportKinds())
        if (k.shape != importer::RecordShape::None)
            kinds.push_back(k.kind);
    return kinds;
}

class ImportReadersTest : public ShopDatabaseTest, public ::testing::WithParamInterface<int16_t> {
protected:
    const importer::ImportKind& kind = *importer::KindOf(GetParam());
    ImportReadersTest() { ShopAtGeneration(shop, kStepsAll, 42003); }

    // The command line that chooses the kind: its switch, else a file whose first line chooses it.
    QStringList commandLine()
    {
        if (kind.shape == importer::RecordShape::Files)
            return {kind.switchWord};
        const QString file = shop.file(QStringLiteral("f"));
        if (!kind.switchWord.isEmpty()) {
            WriteBytes(file, "1\r\n");
            return {kind.switchWord, QStringLiteral("f")};
        }
        WriteBytes(file, QByteArray(kind.firstLine - 2, '0') + "\r\n");  // the length counts CR LF
        if (kind.kind == importer::kinds::PluSeq128)
            WriteBytes(shop.file(QStringLiteral("NOCONTROL.TXT")), {});
        return {QStringLiteral("f")};
    }
};

TEST_P(ImportReadersTest, TheProgramHasTheKindsReader)
{
    const ImporterRun r = RunImporter(shop, commandLine());
    EXPECT_NE(r.exitCode, 3) << qPrintable(r.out);
    EXPECT_FALSE(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))).join(QLatin1Char('\n')).contains(
        QStringLiteral("non ancora disponibile")))
        << qPrintable(r.out);
}

INSTANTIATE_TEST_SUITE_P(, ImportReadersTest, ::testing::ValuesIn(builtKinds()),
                         [](const ::testing::TestParamInfo<int16_t>& info) {
                             return "Kind" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace talvero::test
