#pragma once
#include "importer/foreign/ForeignImportFixture.h"

#include <QStringList>

namespace talvero::test {

// Impvarno.ini with the [BZ00VA] and [VARBIZ] sections of a VARBIZ case (after `before`).
inline void WriteVarBizIni(const ShopDatabase& shop, const QStringList& bz00, const QStringList& varbiz,
                           const QStringList& before = {})
{
    files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")),
                      before + QStringList{QStringLiteral("[BZ00VA]")} + bz00 + QStringList{QStringLiteral("[VARBIZ]")} +
                          varbiz);
}

// The lines of a VARBIZ text file, each ended by CR LF.
inline QByteArray VarBizFile(const std::vector<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A 3.x shop for kind 13 or 14 with the kind's reader installed, its article tables emptied.
class VarBizImportTest : public ForeignImportTest {
protected:
    VarBizImportTest(int16_t kind, void (*install)()) : ForeignImportTest(kind), install_(install) {}
    void SetUp() override
    {
        ForeignImportTest::SetUp();
        install_();
        for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI", "SHCODE", "TARA", "IVA"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        ini({}, {});
    }

private:
    void (*install_)();

protected:
    void ini(const QStringList& bz00, const QStringList& varbiz) { WriteVarBizIni(shop, bz00, varbiz); }
    importer::ImportResult importLines(const std::vector<QByteArray>& lines) { return import({VarBizFile(lines)}); }
    void article(int rep, int plu, const char* desplu, int flag = 0) { InsertArticle(db(), rep, plu, desplu, flag); }
};

}  // namespace talvero::test
