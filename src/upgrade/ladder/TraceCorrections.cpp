/*
 * Repairs rows of the RTRC and VELLAN tables with SQL run on the open database. Load dates are
 * filled in three passes, each taking rows the earlier ones left empty and writing the date in the
 * form the column has at that moment. The breed functions share a wrapper that shows a failure and
 * goes on, except for lock and disk errors, which travel up to the caller; the RTRC functions have
 * no wrapper and let errors through.
 */
#include "upgrade/ladder/TraceCorrections.h"

#include "common/ErrorBox.h"
#include "db/Database.h"
#include "db/ErrorMap.h"
#include "lots/LotRow.h"
#include "upgrade/ladder/LadderSql.h"
#include "common/RowValues.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "state/Setup.h"

namespace talvero::db::upgrade {

using namespace ladder;
using namespace common;

void CorrezioneNormRiga0()
{
    if (settings::setup().PQC != 0)
        return;
    Recordset rows = Select(QStringLiteral("SELECT * FROM RTRC WHERE RIGA = 0") + QStringLiteral(" AND CODREP = 0")
                            + QStringLiteral(" AND CODGM =  0"));
    if (rows.eof())
        return;
    // Flags already set are kept. A missing NORM falls back to "00", which holds no set pair, so
    // the flags get built.
    if (VerificaNorm(TextOr(rows, QStringLiteral("NORM"), QStringLiteral("00"))))
        return;
    // Each title adds two characters, so 30 titles give 60, the width NORM has since step 31002.
    // With titles in columns 1 and 3 alone the text starts "AA00AA" and goes on with zeros.
    QString flags;
    for (int n = 1; n <= 30; ++n)
        flags += TrimmedText(rows, lots::LotRow::textColumn(n)).isEmpty() ? QStringLiteral("00")
                                                                                          : QStringLiteral("AA");
    rows.close();
    Execute(Sql("UPDATE RTRC SET NORM = '%1' WHERE RIGA = 0 ").text(flags));
}

bool VerificaNorm(const QString& flags)
{
    for (int i = 0; i < flags.size(); ++i) {
        const QString piece = flags.mid(i, 2);
        // Pieces other than "AA" go through Val, so "07" counts as 7. An empty flags text never
        // enters the loop and gives false.
        const double value = piece == QLatin1String("AA") ? 99 : basic::Val(piece);
        if (value > 0)
            return true;
    }
    return false;
}

namespace {

// A load date as the column takes it: a date literal once DATA_CARICO is a date column, the
// shop's day-first text while it is still TEXT(10) (what the old engine stored for a date).
Sql loadDateValue(const QDate& date)
{
    // The type is looked up at each call, so callers need not know which form the column has. 5
    // March 2024 gives '05/03/2024' for a text column, otherwise 2024/03/05 as a date literal.
    for (const FieldInfo& column : DbConnection().columns(QStringLiteral("RTRC")))
        if (column.name.compare(QLatin1String("DATA_CARICO"), Qt::CaseInsensitive) == 0
            && column.type == FieldType::Text)
            return Sql("'%1'").text(DayFirstDate(date));
    return Sql("%1").date(ConvertiData(DayFirstDate(date)));
}

}  // namespace

void AggiornaDataCarico()
{
    const WalkIndex bySerial(QStringLiteral("RTRC"),
                             QStringLiteral("SERIALNUMBER"));  // the join and each batch's UPDATE
    // The join starts from the sales, so a sale without a batch row also passes the WHERE, with a
    // NULL serial number; the loop skips it.
    Recordset rows =
        Select(QStringLiteral("SELECT RTRC.SERIALNUMBER AS MYSERALNUMBER, SHORTCODE.DATA AS MYDATA ")
               + QStringLiteral(" FROM SHORTCODE LEFT JOIN RTRC ON (SHORTCODE.SERIALNUMBER = RTRC.SERIALNUMBER) ")
               + QStringLiteral(" WHERE (RTRC.DATA_CARICO = '' OR RTRC.DATA_CARICO IS NULL)"));
    QString lastSerial;
    for (; !rows.eof(); rows.moveNext()) {
        const basic::Variant serial = rows.field(QStringLiteral("MYSERALNUMBER"));
        const basic::Variant saleDate = rows.field(QStringLiteral("MYDATA"));
        // A sale row without a date gives no load date; the batch takes the next row's.
        if (serial.isNull() || saleDate.isNull() || saleDate.isEmpty())
            continue;
        const QString serialText = serial.toString();
        // Adjacent sale rows of one batch cost a single UPDATE.
        if (serialText == lastSerial)
            continue;
        const QDateTime date = saleDate.toDate();
        lastSerial = serialText;
        Execute(Sql("UPDATE RTRC SET DATA_CARICO = %1  WHERE SERIALNUMBER = %2")
                    .part(loadDateValue(date.date()))
                    .number(serialText));
    }
    rows.close();
    // Read once, so both statements below work from the same day even if midnight passes between
    // them.
    const QDate today = clock::Today();
    Execute(Sql("UPDATE RTRC SET DATA_CARICO = %1 WHERE (DATA_CARICO IS NULL OR DATA_CARICO = '') AND RIGA > 0 AND "
                "STATUS < 10")
                .part(loadDateValue(today)));
    // Has to run last: it does not test RIGA or STATUS and would otherwise give open batches 1
    // January instead of today. Left for it are rows with RIGA 0 or less, STATUS 10 or more, or
    // NULL in either.
    Execute(Sql("UPDATE RTRC SET DATA_CARICO = %1 WHERE (DATA_CARICO IS NULL OR DATA_CARICO = '')")
                .part(loadDateValue(QDate(today.year(), 1, 1))));
}

QString ConvertiData(const QString& dayFirst)
{
    // The pieces are cut at fixed places, so day and month need two digits: "31/12/2023" gives
    // "2023/12/31", while an empty text gives "//".
    return dayFirst.mid(6, 4) + QLatin1Char('/') + dayFirst.mid(3, 2) + QLatin1Char('/') + dayFirst.left(2);
}

namespace {

struct Breed {
    const char* code;
    const char* breed;
    const char* description;
};

// The breed rows that step 40004 rewrites, in their order.
constexpr int kBreedWidth = 50;  // VELLAN.RAZZA

constexpr Breed kBreeds[] = {
    {"AAG", "ANGUS", "ABERDEEN ANGUS,GERMAN ANGUS,DEUTSCHE ANGUS,ANGUS"},
    {"ARM", "ARMORICAINE", ""},
    {"BAQ", "BLOND D'AQUITAINE/GARONNESE", "BLONDE D'AQUITAINE, GARONNAISE, BERNAISE, BLONDE DES PYRENEES"},
    {"BBL", "BLU BELGA", "BELGISCH BLAUW, BELGIAN BLUE, BLANC BLEU BELGE, BLAHVIDT BELGISK KVIEG"},
    {"BSW", "BROWN SWISS (BRUNA AMERICANA)", "BROWN SWISS"},
    {"CIA", "CHIANINA", "CHIANINA"},
    {"FFR", "FRISONA FRANCESE", "PRIM' HOLSTEIN, FRANCAISE FRISONNE"},
    {"FHL", "FRISONA OLANDESE", "FRIES HOLLANDS, DUTCH FRIESIAN, ZWARTBONT, SCHWARBUNTE"},
    {"FIT", "FRISONA ITALIANA (PEZZATA NERA)", "FRISONA ITALIANA"},
    {"FRB", "FRISONA PEZZATA ROSSA", "FRIES ROODBONT, RED FRIESIAN"},
    {"GRA", "GRIGIA ALPINA/GRIGIA VAL D'ADIGE", "TYROL GREY, GRAUVIEH, OBERIENTAL, BOVIN RIS DE TYROL"},
    {"LMS", "LIMOUSINE", "LIMOUSIN"},
    {"MDS", "SARDO-MODICANA", "MODICANA SARDA"},
    {"MRY", "PEZZATA ROSSA DELLA MOSA-RENO-YSSEL", "MAAS RIJN IJSSEL, MEUSE RHINE YSSEL"},
    {"NMD", "NORMANA", "NORMANDE"},
    {"PGL", "PODOLICA PUGLIESE", "PODOLICA PUGLIESE, PODOLIAN"},
    {"PNR", "ALTRE RAZZE PEZZATE NERE", "PIE NOIR, BLACK-AND-WHITE, SCHWARZBUNTE"},
    {"POL", "PEZZATA NERA POLACCA", "POLISH BLACK-AND-WHITE, NIZINNA-CZARNO-BIALA"},
    {"PON", "PONTREMOLESE", "RAZZA ITALIANA"},
    {"PRO", "PEZZATA ROSSA D'OROPA", "RAZZA ITALIANA"},
    {"SIM", "SIMMENTAL",
     "FLECKVIEH, SIMENTALASKA, BALTATA ROMANESCA, SIMMENTALSKAYA, STRAKATE, PIE ROUGE DE L'EST, PEZZATA ROSSA "
     "ITALIANA, PEZZATA ROSSA TEDESCA (BAVARESE), DEUTSCHES FLEECKVIEH, GERMAN SIMMENTAL"},
    {"TRT", "TARENTAISE", "TARENTAISE, TARINE, TARANTEZ"},
    {"UNK", "NON INDICATA", "NON INDICATA"},
};

// Runs the body; a failure is told in a box titled after the procedure.
template <class Body>
void reportingFailure(const char* title, Body&& body)
{
    try {
        body();
    } catch (const basic::BasicError& e) {
        // SetVellan1 runs inside the wrapper of CorrezioneTabellaVellan, so a lock or disk error
        // is thrown on twice and ends the whole loop, while another BasicError is shown once and
        // the loop takes the next breed.
        if (db::IsLockOrDiskError(e))
            throw;  // the upgrade stops there (UpgradeRun)
        common::Show(common::ErrorBoxForm::Description().titled(QLatin1String(title)), {}, e);
    }
}

}  // namespace

void CorrezioneTabellaVellan()
{
    reportingFailure("Error in CorrezioneTabellaVellan()", [] {
        for (const Breed& row : kBreeds)
            SetVellan1(QLatin1String(row.code), QLatin1String(row.breed), QLatin1String(row.description));
    });
}

// A code that VELLAN lacks matches no row, and the UPDATE then changes nothing and shows no box;
// InsVellan1 would add it.
void SetVellan1(const QString& code, const QString& breed, const QString& description)
{
    reportingFailure("Error in SetVellan1()", [&] {
        Execute(Sql("UPDATE VELLAN SET RAZZA = '%1', DESCRIZIONE = '%2' WHERE CODTER = '%3'")
                    .text(breed, kBreedWidth)
                    .text(description)
                    .text(code));
    });
}

void InsVellan1(const QString& code, const QString& breed, const QString& description)
{
    reportingFailure("Error in InsVellan1()", [&] {
        // The old row goes first so that the code ends up with one row even if it had several. A
        // failed DELETE skips the INSERT. Columns other than these three are not carried over.
        Execute(Sql("DELETE FROM VELLAN WHERE CODTER = '%1'").text(code));
        Execute(Sql("INSERT INTO VELLAN (CODTER, RAZZA, DESCRIZIONE) VALUES ('%1','%2','%3')")
                    .text(code)
                    .text(breed, kBreedWidth)
                    .text(description));
    });
}

}  // namespace talvero::db::upgrade
