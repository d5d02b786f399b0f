// An import killed at a statement and run again: for every lot file kind (and the article files)
// the database ends as after one uninterrupted import, row by row, schema included.
#include "db/Database.h"
#include "importer/foreign/Lista5Import.h"
#include "importer/foreign/ListaFiles.h"
#include "importer/foreign/ManBilFiles.h"
#include "importer/foreign/ManBilImport.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/LotFileReaders.h"
#include "importer/shell/NativeArticleFiles.h"
#include "importer/shell/NativeArticleReaders.h"
#include "importer/shell/TrcColumnFiles.h"
#include "importer/shell/TrcSeqFiles.h"
#include "platform/clock/FixedClock.h"
#include "platform/files/TextFile.h"
#include "platform/inifile/SettingsFile.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "support/KillAtStatement.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

namespace talvero::test {
namespace {

using importer::Importer;

void exec(const char* sql) { db::DbConnection().execute(QString::fromLatin1(sql)); }

void traceLevel(const ShopDatabase& shop, const char* value)
{
    inifile::writeValue(shop.file(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"),
                        QStringLiteral("LivelloTracciabilita"), QString::fromLatin1(value));
    settings::setup().LivelloTracciabilita = QString::fromLatin1(value).toShort();
}

// One import road: the shop it needs, the files it reads (written again before each run) and the
// run itself, in process.
struct Road {
    const char* name;
    void (*prepare)(ShopDatabase& shop);
    void (*deliver)(const ShopDatabase& shop);
    void (*run)();
};

// QKLOTTI lines of twenty lots, each line with a weight: a line of a lot already stored registers
// its load again, so a line stored twice shows as a register row more. Past one write transaction.
void qkLotti(const ShopDatabase& shop)
{
    QStringList lines;
    for (int i = 0; i < 2100; ++i) {
        QStringList items{"1", "0", "2026-12-20", "3", "0", QString::number(1 + i % 20), "0", QString::number(100 + i), ""};
        items << QStringLiteral("LOTTO %1").arg(i % 20) << QString::number(i % 7);
        for (int n = 2; n < 30; ++n)
            items << QString();
        lines << items.join(u',');
    }
    WriteBytes(shop.file(QStringLiteral("qk.csv")), lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

// BOVINO files of one sales point: animals with their weights, a record cut short at the end.
void bovinoFiles(const ShopDatabase& shop)
{
    const auto record = [](int animal) {
        QStringList values(28);
        values[0] = QStringLiteral("IT%1").arg(animal, 6, 10, QLatin1Char('0'));
        values[1] = QString::number(50 + animal);
        values[23] = QStringLiteral("1");
        return values.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    };
    QString first, second;
    for (int animal = 1; animal <= 250; ++animal)
        first += record(animal);
    for (int animal = 251; animal <= 300; ++animal)
        second += record(animal);
    WriteBytes(shop.file(QStringLiteral("BOVINO_005_a.txt")), first.toLatin1());
    WriteBytes(shop.file(QStringLiteral("BOVINO_005_b.txt")), (second + QStringLiteral("IT9\r\n")).toLatin1());
    for (const char* done : {"BOVINO_005_a.ela_", "BOVINO_005_b.ela_"})
        QFile::remove(shop.file(QString::fromLatin1(done)));
}

void lotShop(ShopDatabase& shop)
{
    UseUpgradedSchema(shop);
    traceLevel(shop, "1");
    Importer().DbVersion = 42003;
    Importer().JobFile = QStringLiteral("005");
    importer::InstallLotFileReaders();
    exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
         "VALUES (3, 0, 0, 0, 0, 0, 0, '0101')");
}

void listaShop(ShopDatabase& shop)
{
    lotShop(shop);
    importer::InstallLista5Reader();
    exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
         "VALUES (0, 0, 0, 0, 0, 0, 0, '0101')");
}

// LISTA5 texts whose short codes come round again: each record gives its code's lot new texts, so
// a record stored twice shows as a lot more.
void lista5(const ShopDatabase& shop)
{
    QByteArray records;
    for (int i = 0; i < 600; ++i)
        records += ListaRecord("00", QByteArray::number(1 + i % 20).rightJustified(3, ' ').constData(),
                               {QStringLiteral("LOTTO %1").arg(i)});
    WriteBytes(shop.file(QStringLiteral("l5.acq")), records);
}

// 4TRC-SEQ rows and 4TRB-SEQ short codes of a 3.x shop with lots of its own.
void trcShop(ShopDatabase& shop)
{
    ShopAtGeneration(shop, kSteps3x, 35000);
    Importer().DbVersion = 35000;
    importer::InstallTrcColumnReaders();
    exec("DELETE FROM RTRC");
    exec("INSERT INTO RTRC (RIGA, SERIALNUMBER, STATUS, FLAG, RIGA1) VALUES (5, 3, 0, 0, 'A'), (6, 4, 0, 0, 'B')");
}

void trcFiles(const ShopDatabase& shop)
{
    QByteArray rows, codes;
    for (int i = 1; i <= 300; ++i) {
        const QString code = QStringLiteral("%1").arg(1 + i % 60, 2, 10, QLatin1Char('0'));
        rows += TrcRecord(code, {QStringLiteral("TESTO %1").arg(i)});
        codes += TrbRecord(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("CODICE %1").arg(i), {code},
                           {QStringLiteral("T%1").arg(i)});
    }
    WriteBytes(shop.file(QStringLiteral("4TRC-SEQ")), rows);
    WriteBytes(shop.file(QStringLiteral("4TRB-SEQ")), codes);
}

void articleShop(ShopDatabase& shop)
{
    ShopAtGeneration(shop, kStepsAll, 31008);
    Importer().DbVersion = 31008;
    importer::InstallNativeArticleReaders();
    exec("DELETE FROM PLU");
    exec("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (1, 'IVA 4%', 4), (2, 'IVA 10%', 10)");
}

void pluSeq(const ShopDatabase& shop)
{
    QStringList lines;
    for (int plu = 1; plu <= 400; ++plu) {
        lines << PluSeqLine(1, plu, "01", Article01{.description = QStringLiteral("ARTICOLO %1").arg(plu)}.data());
        lines << PluSeqLine(1, plu, "02", Prices02{.price1 = QStringLiteral("%1").arg(plu * 10, 8, 10, QLatin1Char('0'))}.data());
    }
    WritePluSeq(shop, QStringLiteral("4PLU-SEQ"), lines);
}

void manBilShop(ShopDatabase& shop)
{
    articleShop(shop);
    importer::InstallManBilReader();
    files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")), {QStringLiteral("[MANBIL]")});
}

// MANBIL articles of two departments with VAT rates and tares of their own (one write transaction
// or a few, as the import's hold ends them).
void manBil(const ShopDatabase& shop)
{
    QByteArray records;
    for (int i = 1; i <= 2400; ++i)
        records += ManBilRecord({{"Reparto", QByteArray::number(1 + i % 2)},
                                 {"CodAlfa", QByteArray::number(i).rightJustified(3, '0')},
                                 {"Iva", QByteArray::number(4 + i % 3)},
                                 {"TipoVendita", "A"},
                                 {"Prezzo", QByteArray::number(100 + i).rightJustified(6, ' ')},
                                 {"Tara", QByteArray::number(i % 5 * 10).rightJustified(4, ' ')},
                                 {"Testo", ManBilText({QStringLiteral("ARTICOLO %1").arg(i)})}});
    WriteBytes(shop.file(QStringLiteral("f")), records);
}

const Road kRoads[] = {
    {"QKLotti", lotShop, qkLotti, [] { importer::ImportVarno(QStringLiteral("qk.csv"), 15); }},
    {"VdLotti", lotShop, bovinoFiles,
     [] {
         Importer().SilentImport = false;  // as the start-up runs the job: no file named
         importer::ImportVarno(QString(), 16);
     }},
    {"TrcSeq", trcShop, trcFiles, [] { importer::ImportVarno(QStringLiteral("4TRC-SEQ"), 2); }},
    {"TrbSeq", trcShop, trcFiles, [] { importer::ImportVarno(QStringLiteral("4TRB-SEQ"), 3); }},
    {"PluSeq", articleShop, pluSeq, [] { importer::ImportVarno(QStringLiteral("4PLU-SEQ"), 1); }},
    {"ManBil", manBilShop, manBil, [] { importer::ImportVarno(QStringLiteral("f"), 6); }},
    {"Lista5", listaShop, lista5, [] { importer::ImportVarno(QStringLiteral("l5.acq"), 7); }},
};

const KillCase kKills[] = {
    {"ATenthIn", nullptr, 0, 0.1},
    {"HalfWay", nullptr, 0, 0.5},
    {"NearTheEnd", nullptr, 0, 0.97},
};

// The lot files that keep a mark of how far they got: at their write transactions' ends and
// between the last of them and the file's end.
const Road kMarkedRoads[] = {kRoads[0], kRoads[1], kRoads[2], kRoads[6]};
const KillCase kMarkKills[] = {
    {"BeforeTheFirstCommit", "COMMIT", 1, 0},
    {"BeforeTheSecondCommit", "COMMIT", 2, 0},
    {"BeforeTheMarkGoes", "DELETE FROM IMPORT_RIPRESA", 2, 0},
};

class KilledImport : public ShopDatabaseTest, public ::testing::WithParamInterface<std::tuple<Road, KillCase>> {
protected:
    void SetUp() override
    {
        importer::ResetImporterState();
        Importer().SilentImport = true;
        QDir::setCurrent(shop.path());  // the files are named as a job names them
        road().prepare(shop);
        db().close();
        ASSERT_TRUE(QFile::copy(shop.databaseFile(), shop.file(QStringLiteral("before.db"))));
    }
    void TearDown() override
    {
        using namespace importer::kinds;
        for (int16_t kind : {PluSeq130, TrcSeq, TrbSeq, PluSeq128, PluCorl, Lista5Acq, QkLotti, VdLotti})
            importer::SetKindReader(kind, {});
        importer::ResetImporterState();
        settings::ResetSetup();
        QDir::setCurrent(previous);
    }
    const Road& road() const { return std::get<0>(GetParam()); }
    // The shop as it was before any import, its files delivered, the database open.
    void fresh()
    {
        if (db::DbConnection().isOpen())
            db::DbConnection().close();
        QFile::remove(shop.databaseFile());
        ASSERT_TRUE(QFile::copy(shop.file(QStringLiteral("before.db")), shop.databaseFile()));
        road().deliver(shop);
        reopen();
    }
    void reopen()
    {
        if (db::DbConnection().isOpen())
            db::DbConnection().close();
        db::DbConnection().openFile(shop.databaseFile());
        db::DbCommand().setActiveConnection(&db::DbConnection());
        // Skipping the disk syncs loses nothing when only the process dies.
        sqlite3_exec(db::DbConnection().handle(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    }
    static QStringList contents()
    {
        QStringList out = JoinedRows(db::DbConnection().handle(),
                                     QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
        out += TableContents(db::DbConnection().handle());
        // The change log's counters follow the order of the writes, which a rerun changes (a row
        // written again with the same values): its rows count by their keys only.
        const auto log = std::find_if(out.begin(), out.end(),
                                      [](const QString& line) { return line.startsWith(QStringLiteral("talvero$changelog: ")); });
        if (log != out.end())
            std::for_each(log + 1, log + 1 + log->section(u' ', 1).toInt(),
                          [](QString& row) { row = row.section(u'|', 0, 0); });
        return out;
    }

    QString previous = QDir::currentPath();
    ScriptedUiScope ui;
    clock::FixedClock clock{QDateTime(QDate(2026, 12, 27), QTime(10, 30))};
};

TEST_P(KilledImport, TheRerunEndsAsOneUninterruptedImport)
{
    const KillCase& c = std::get<1>(GetParam());
    fresh();
    const QStringList before = contents();
    StatementCounter all;
    CountStatements(db::DbConnection().handle(), &all);
    road().run();
    CountStatements(db::DbConnection().handle(), nullptr);
    const QStringList reference = contents();
    ASSERT_TRUE(reference != before) << FileLines(shop.file(QStringLiteral("IMPORT.LOG"))).join('\n').toStdString();

    fresh();
    StatementCounter at = StatementCounter::For(c, all.seen);
    db::DbConnection().close();
    EXPECT_EXIT(
        {
            reopen();
            CountStatements(db::DbConnection().handle(), &at);
            road().run();
            std::_Exit(0);  // the point was never reached
        },
        ::testing::KilledBySignal(SIGKILL), "");
    reopen();
    road().run();
    const QStringList rerun = contents();
    EXPECT_EQ(rerun.size(), reference.size());
    for (qsizetype i = 0; i < std::min(rerun.size(), reference.size()); ++i)
        if (rerun[i] != reference[i]) {
            ADD_FAILURE() << "first difference: " << rerun[i].toStdString() << " instead of " << reference[i].toStdString();
            break;
        }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Road, KillCase>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(, KilledImport, ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::ValuesIn(kKills)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Marked, KilledImport,
                         ::testing::Combine(::testing::ValuesIn(kMarkedRoads), ::testing::ValuesIn(kMarkKills)), caseName);

}  // namespace
}  // namespace talvero::test
