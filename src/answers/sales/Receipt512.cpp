/*
 * Cuts one fixed-column receipt line into a SaleRow and hands it to the storing functions.
 * CMD00512 takes the schema generation from the database version, picks the handler by type, and
 * has commonValues read the columns shared by the kinds of line before the handler reads its own.
 * A column that is no number raises out of the handler, so nothing of that line is stored and
 * CMD00512 reports it. GetLottoDTRC is the read behind the kept lot numbers that commonValues asks
 * for.
 */
#include "answers/sales/Receipt512.h"

#include "answers/AnswerLine.h"
#include "answers/sales/LotSale512.h"
#include "answers/sales/ReceiptLookups.h"
#include "answers/sales/ReceiptRows.h"
#include "answers/sales/SalesFields.h"
#include "common/lookups/LookupQuery.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Dates.h"
#include "state/AnswerState.h"
#include "state/ProgramVersion.h"

namespace talvero::answers {

using namespace sales;

namespace {

void articleLine(const QString& line, SaleRow row, Generation g)
{
    // Column 42 holding 1 stores no article line; the total line with the same mark is what
    // deletes the receipt's rows.
    if (row.transaction == 1)
        return;
    qint64 weight = FieldNumber(UnsignedWeight(Cols(line, 51, 61)));
    const qint64 amount = FieldNumber(SignedAmount(Cols(line, 62, 72)));
    qint64 pieces = 0;
    // With a 2 in column 43 the field at 51 to 61 counts pieces: a 3 there gives pieces 3, weight
    // 0 and items 3. Otherwise it is a weight and the line counts as one item.
    if (ColsView(line, 43, 43) == QLatin1String("2")) {
        pieces = weight;
        weight = 0;
    }
    row.saleKind = FieldNumber(ColsView(line, 43, 43));
    row.priceType = FieldNumber(ColsView(line, 44, 44));
    row.article = FieldNumber(ColsView(line, 45, 50));
    SaleArticle article;
    if (row.article > 0)
        article = SaleArticleOf(row.department, row.article);
    row.margin = article.found ? SaleMargin(weight, amount, article.cost) : 0;
    row.group = article.group;
    row.net = NetAmount(amount, SaleVatRate(article.vatCode));
    row.items = pieces > 0 ? pieces : 1;
    row.cost = SaleCost(article.cost, weight, pieces);
    row.weight = weight;
    row.amount = amount;
    // Counted last, because the number depends on the article, weight and amount set above.
    row.occurrence = NextOccurrence(ReceiptLinesSeen, row);
    InsertSaleRow(ScontrinoLine(row, g));
}

void totalLine(const QString& line, SaleRow row, Generation g)
{
    row.weight = FieldNumber(UnsignedWeight(Cols(line, 55, 65)));
    row.amount = FieldNumber(SignedAmount(Cols(line, 66, 76)));
    // A void needs only the key, so columns 43 to 54 are not read; a bad weight or amount still
    // raises before anything is deleted.
    if (ColsView(line, 42, 42) == QLatin1String("1")) {
        RemoveReceipt(row.key, g);
        return;
    }
    row.saleKind = FieldNumber(ColsView(line, 43, 43));
    row.items = FieldNumber(ColsView(line, 44, 54));
    if (!TotalStored(row))
        InsertSaleRow(ScontrinoTotal(row, g));
}

// The values every kind of line carries (columns 11 to 42).
SaleRow commonValues(const QString& line, int16_t eveningClose)
{
    SaleRow row;
    row.key.sendingDepartment = FieldNumber(ColsView(line, 11, 14));
    row.tipoTran = FieldNumber(ColsView(line, 17, 19));
    row.key.receipt = FieldNumber(ColsView(line, 20, 23));
    // The date stands as day, month and two-digit year: 050324 is 5 March 2024.
    row.key.date = basic::DateSerial(2000 + int(FieldNumber(ColsView(line, 28, 29))), int(FieldNumber(ColsView(line, 26, 27))),
                                     int(FieldNumber(ColsView(line, 24, 25))));
    const qint64 hour = FieldNumber(ColsView(line, 30, 31)), minute = FieldNumber(ColsView(line, 32, 33));
    // Raised here because QTime would turn hour 24 or minute 60 into an invalid time without an
    // error.
    if (hour > 23 || minute > 59)
        basic::raiseError(basic::err::TypeMismatch);
    row.key.time = QTime(int(hour), int(minute));
    row.timeNumber = FieldNumber(ColsView(line, 30, 33));
    row.department = FieldNumber(ColsView(line, 34, 37));
    row.scale = FieldNumber(ColsView(line, 38, 39));
    row.operatorNo = OperatorValue(ColsView(line, 40, 41));
    row.transaction = FieldNumber(ColsView(line, 42, 42));
    row.lot = DepartmentLot(static_cast<int16_t>(row.department));
    row.eveningClose = eveningClose;
    return row;
}

}  // namespace

int16_t GetLottoDTRC(int16_t department)
{
    return lookups::lookup<int16_t>(lookups::Pointer::Untouched, 0, [&] {
        const auto lot = db::SelectField(db::Sql("SELECT * FROM DTRC WHERE CODREP = %1").number(qint64(department)),
                                         QStringLiteral("LOTTO"));
        return lot && !lot->isNull() ? lot->toInt() : int16_t(0);
    });
}

void CMD00512(const QString& line, const int16_t& inChiusuraSerale)
{
    try {
        const Generation g = GenerationOf(db::upgrade::VersioneDB());
        const qint64 type = LeadingValue(Cols(line, 17, 19));
        // Types 100, 101, 103 and 112 are passed over silently before schema 40000.
        if (type > 12 && g != Generation::From40000)
            return;
        switch (type) {
        case 0:
        case 1:
        case 100:
        case 101: articleLine(line, commonValues(line, inChiusuraSerale), g); break;
        case 3:
        case 103: totalLine(line, commonValues(line, inChiusuraSerale), g); break;
        case 12:
        case 112: LotSaleLine(line, commonValues(line, inChiusuraSerale), g); break;
        default: break;
        }
    } catch (const basic::BasicError& e) {
        // Held by another station: the reading stops before this line, which a new read brings.
        if (db::IsBusyError(e))
            throw;
        ReceiptErrorBox(QStringLiteral("CMD00512"), e);
    } catch (const std::exception& e) {
        ReceiptErrorBox(QStringLiteral("CMD00512"), basic::BasicError(basic::err::ApplicationDefined,
                                                                      QString::fromLocal8Bit(e.what())));
    }
}

}  // namespace talvero::answers
