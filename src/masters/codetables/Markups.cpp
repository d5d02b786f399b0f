/*
 * Holds the state and database work behind the markups and discounts window. setCode is the
 * centre: it empties the fields, sets the buttons and looks the code up, and save and remove
 * return to it with an empty code before the list is read again. The methods that touch the table
 * turn a BasicError into false and leave it to their callers whether to tell the user. A
 * percentage is kept as typed text until SaveData parses it, and its direction travels apart from
 * it in the markup flag.
 */
#include "masters/codetables/Markups.h"

#include "common/ErrorBox.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Format.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

#include <QRegularExpression>

namespace talvero::service {

namespace {

const QString kService = QStringLiteral("Messaggio di servizio");


}  // namespace

std::optional<double> ParsePercentage(const QString& typed)
{
    // The parentheses come off before the pattern is tried, so "(12,5)" is read as "12,5". An
    // empty pair leaves an empty text, which the pattern refuses.
    QString text = typed.trimmed();
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
        text = text.mid(1, text.size() - 2).trimmed();
    // Digits grouped by "." in threes, then an optional decimal comma.
    static const QRegularExpression italian(QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d*)?$"));
    if (!italian.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The order matters: the grouping dots go first, then the comma becomes the decimal point.
    // "1.234,5" turns into "1234,5" and then "1234.5"; the other way round the decimal point would
    // be removed too.
    const double value = text.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value < 0 ? -value : value;  // stored positive, as the display form's parentheses
}

QStringList Markups::headers()
{
    return {QStringLiteral("CODICE"), QStringLiteral("DISPLAY"), QStringLiteral("STAMPANTE"), QStringLiteral("TIPO"),
            QStringLiteral("%")};
}

void Markups::load()
{
    ClearMask();
    saveEnabled = deleteEnabled = false;
    ShowData();
}

// The code and the button flags are left alone, since setCode calls this after storing the new
// code.
void Markups::ClearMask()
{
    display.clear();
    printer.clear();
    percentage = QStringLiteral("0");
    markup = true;
}

bool Markups::ShowData()
{
    // The list is emptied before the query, so a failure leaves it empty or cut short, not showing
    // old rows.
    ui::HourglassScope hourglass;
    rows.clear();
    try {
        for (db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM MARKDSC WHERE ") + db::WholeTableLive() + QStringLiteral(" ORDER BY CODMRK ASC"));
             !rs.eof(); rs.moveNext()) {
            rows.push_back({rs.field("CODMRK").toString(), rs.field("TXTDSP").toString(),
                            rs.field("TXTPRN").toString(), rs.field("MYSIGN").toString(),
                            basic::Format(rs.field("MRKDSC"), QStringLiteral("#,##0.00"))});
        }
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

void Markups::setCode(const QString& text)
{
    code = text;
    ClearMask();
    // Both buttons go by the code alone, not by whether a row is found, because saving an unknown
    // code is how a new row is made.
    const bool any = !code.trimmed().isEmpty();
    saveEnabled = deleteEnabled = any;
    if (any && !LoadData())
        common::Show(common::ErrorBoxForm::Failure(), QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni"));
}

bool Markups::LoadData()
{
    ui::HourglassScope hourglass;
    try {
        // There is no FLAG condition here, unlike in ShowData: a row marked as deleted still fills
        // the fields when its code is entered, and saving it sets FLAG back to 0.
        db::Recordset rs = db::Select(db::Sql("SELECT * FROM MARKDSC WHERE CODMRK = %1").number(code.trimmed()));
        // An unknown code is no error; the fields stay as ClearMask left them.
        if (rs.eof())
            return true;
        display = rs.field("TXTDSP").toString();
        printer = rs.field("TXTPRN").toString();
        markup = rs.field("MYSIGN").toString() == QLatin1String("+");
        // Shown with the decimal comma, so a loaded row saved again reads as the same number.
        percentage = QString::number(rs.field("MRKDSC").toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

bool Markups::SaveData()
{
    ui::HourglassScope hourglass;
    // Parsed before the row is built, so an unreadable percentage leaves the table untouched.
    const std::optional<double> value = ParsePercentage(percentage);
    if (!value) {
        common::Show(common::ErrorBoxForm::Failure(),
                     QStringLiteral("Percentuale non valida: usare la virgola per i decimali (per esempio 12,5)."));
        return false;
    }
    try {
        db::SqlRow row(QStringLiteral("MARKDSC"));
        row.key(QStringLiteral("CODMRK"), code.trimmed(), db::KeyKind::Number)
            .text(QStringLiteral("TXTDSP"), display)
            .text(QStringLiteral("TXTPRN"), printer)
            .text(QStringLiteral("MYSIGN"), markup ? QStringLiteral("+") : QStringLiteral("-"))
            .number(QStringLiteral("MRKDSC"), *value)
            .number(QStringLiteral("FLAG"), qint64(0));
        db::ReplaceRow(row);  // the old row stays when the insert fails
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

bool Markups::DeleteData()
{
    ui::HourglassScope hourglass;
    try {
        // The row stays in the table and is only marked.
        db::Execute(db::Sql("UPDATE MARKDSC SET FLAG = 2 WHERE CODMRK = %1").number(code.trimmed()));
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

bool Markups::save()
{
    const bool done = SaveData();
    if (done)
        ui::MsgBox(QStringLiteral("Informazioni inserite"), ui::mb::OKOnly | ui::mb::Information, kService);
    else
        common::Show(common::ErrorBoxForm::Failure(), QStringLiteral("Errore durante l'inserimento delle informazioni"));
    // Success and failure both empty the entry; the result was taken before this.
    setCode(QString());
    ShowData();
    return done;
}

void Markups::remove()
{
    // On Cancel the code and its fields stay as they are, and only the list is read again.
    if (ui::MsgBox(QStringLiteral("Volete cancellare il codice ") + code, ui::mb::OKCancel | ui::mb::Question,
                   kService)
        == ui::mb::OK) {
        if (DeleteData())
            ui::MsgBox(QStringLiteral("Codice cancellato"), ui::mb::OKOnly | ui::mb::Information, kService);
        else
            common::Show(common::ErrorBoxForm::Failure(), QStringLiteral("E' accaduto un'errore durante la cancellazione"));
        setCode(QString());
    }
    ShowData();
}

void Markups::print()
{
    // The whole table, with this window's own title: nothing of an earlier report stays.
    if (onPrint)
        onPrint(QStringLiteral("Tabella Maggiorazioni e Sconti"), QString(),
                settings::setup().CartellaRapporti + QStringLiteral("\\MRKDSC.RPT"));
}

}  // namespace talvero::service
