#pragma once
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterShop.h"
#include "platform/files/TextFile.h"
#include "state/ImporterState.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace talvero::test {

// An article row with its description (nullptr: Null) and FLAG.
inline void InsertArticle(db::Connection& db, int rep, int plu, const char* desplu, int flag = 0)
{
    db.execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (%1, %2, %3, %4)")
                   .arg(rep)
                   .arg(plu)
                   .arg(desplu ? QStringLiteral("'%1'").arg(QString::fromLatin1(desplu)) : QStringLiteral("NULL"))
                   .arg(flag));
}

// The ingredient rows, their line breaks shown as "/".
inline QStringList IngredientRows(db::Connection& db)
{
    return JoinedRows(db.handle(), QStringLiteral("SELECT CODREP, CODPLU, REPLACE(LISTA, char(13, 10), '/'), FLAG "
                                                  "FROM INGREDIENTI ORDER BY CODREP, CODPLU"));
}

// A 3.x shop for the imports of one kind of the other firm's files through the dispatcher: silent,
// the shop's folder current, the kind's reader installed by the test and taken out after it.
class ForeignImportTest : public ShopDatabaseTest {
protected:
    explicit ForeignImportTest(int16_t kind) : kind_(kind) {}
    void SetUp() override
    {
        ShopAtGeneration(shop, kStepsAll, 31008);
        importer::ResetImporterState();
        importer::Importer().DbVersion = 31008;
        importer::Importer().SilentImport = true;
        QDir::setCurrent(shop.path());
    }
    void TearDown() override
    {
        importer::SetKindReader(kind_, {});
        importer::ResetImporterState();
        QDir::setCurrent(previous_);
    }
    importer::ImportResult import(const std::vector<QByteArray>& records)
    {
        QByteArray bytes;
        for (const QByteArray& r : records)
            bytes += r;
        WriteBytes(shop.file(QStringLiteral("f")), bytes);
        QFile::remove(shop.file(QStringLiteral("IMPORT.LOG")));
        return importer::ImportVarno(QStringLiteral("f"), kind_);
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList rows(const QString& sql) { return JoinedRows(db().handle(), sql); }

    ScriptedUiScope ui;  // the boxes a test answers

private:
    int16_t kind_;
    QString previous_ = QDir::currentPath();
};

}  // namespace talvero::test
