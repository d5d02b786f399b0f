/*
 * Turns a line of article code and "#"-separated text into rows of the shop's database. The code
 * is checked first, department before article number, and each failed check returns its own reject
 * text before anything is written. An article that is missing or deleted takes the withdrawal
 * path; otherwise the description, when the setting asks for it, is written before the
 * ingredients.
 */
#include "importer/foreign/VarBizTPdvImport.h"

#include "importer/foreign/ForeignSettingsReader.h"
#include "importer/foreign/VarBizLine.h"
#include "importer/foreign/VarBizReader.h"
#include "importer/foreign/WriterResult.h"
#include "importer/shell/ImporterHelpers.h"
#include "importer/writer/ArticleWriter.h"
#include "importer/writer/DefaultRows.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"

namespace talvero::importer {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString insVarBizTPdv(const QString& text)
{
    const VarBizLine line(text);
    if (line.separators() < 1)
        return QStringLiteral("NOT ENOUGHT SEPARATORS, SKIPPED");
    // The added "##" guarantees at least three pieces, so lines[0] and lines[1] exist even for an
    // empty text: "A" gives "A", "" and "".
    QStringList lines = (line.field(1) + QStringLiteral("##")).split(QLatin1Char('#'));
    const QString code = line.field(0);
    const QString rep = code.left(1);
    if (!IsAllDigits(rep))
        return QStringLiteral("REP NOT NUMERIC SKIPPED");
    if (rep.isEmpty())  // an empty article code has no department to convert
        basic::raiseError(basic::err::TypeMismatch);
    const int16_t department = ConvBancoOf(rep.toInt());
    if (department == 0)
        return QStringLiteral("REP 0 SKIPPED");
    // Characters two to four hold the number: code "2045" gives department digit 2 and article 45,
    // and anything after the fourth character is ignored.
    const QString pluText = code.mid(1, 3);
    if (!IsAllDigits(pluText))
        return QStringLiteral("PLU NOT NUMERIC SKIPPED");
    const int32_t plu = pluText.toInt();  // at most three digits
    if (plu == 0)
        return QStringLiteral("PLU 0 SKIPPED");

    if (ArticleMissingOrDeleted(department, plu)) {
        WithdrawIngredients(department, plu);
        // The empty answer counts the line as imported, although no text was stored.
        return {};
    }
    int first = 0;
    if (Importer().Foreign.VarbizOverWriteToDes == 1) {
        QString head = basic::RTrim(lines[0]);
        if (head.size() > 100) {
            // The excess moves before the cut, or it would be lost: of a 120-character line, 100
            // stay as description and 20 lead the next piece.
            lines[1].prepend(head.mid(100));
            head.truncate(100);
        }
        WriteArticle({.department = department,
                      .plu = plu,
                      .columns = {},
                      .price = {},
                      .description = [&head](const QString&, bool) { return head; },
                      .bareDefaults = {}});
        // The first piece now stands in the description, so the ingredient text starts after it.
        first = 1;
    }
    QString lista;
    for (int k = first; k < lines.size(); ++k)
        lista += lines[k] + kCrLf;
    const QString ingredients = RemoveEndRecord(lista, kCrLf);
    WriteIngredients({.department = department,
                      .plu = plu,
                      .text = [&ingredients](const QString&, bool) { return ingredients; },
                      .fromTemplate = false,
                      .emptyWritesNothing = false});
    return {};
}

}  // namespace

QString InsVarBizTPdv(const QString& line)
{
    // An error raised on the way, such as the type mismatch for an empty code, becomes a reject
    // text here, so the loop goes on with the next line.
    return WriterResult([&] { return insVarBizTPdv(line); });
}

void InstallVarBizTPdvReader()
{
    SetKindReader(kinds::VarBizTPdv, [](ImportJob& job) {
        ReadVarBizLines(job, {QStringLiteral("PLU"), QStringLiteral("INGREDIENTI")}, InsVarBizTPdv);
        return true;
    });
}

}  // namespace talvero::importer
