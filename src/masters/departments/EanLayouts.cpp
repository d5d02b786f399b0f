/*
 * Sets up the master frame for the receipt barcode layouts of one department and looks up the name
 * of a layout kind. A layout has two forms: the field shows 12 symbols, the table holds them with
 * a final C. Stored and EanLayoutShown convert between the two, and LayoutAccepted, hooked in by
 * InstallEanParts, checks the symbols before a save.
 */
#include "masters/departments/EanLayouts.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "common/ErrorBox.h"
#include "common/TextHelpers.h"
#include "masters/frame/TableController.h"

namespace talvero::departments {

namespace {

constexpr int kLayoutIndex = 1;

// A typed "0123456789ab" is stored as "0123456789ABC", and EanLayoutShown cuts it back to
// "0123456789AB". A shorter text would get its C too early, which the length test in
// LayoutAccepted prevents.
QString Stored(const QString& shown) { return shown.toUpper().left(12) + QLatin1Char('C'); }

bool LayoutAccepted(masters::TableController& controller)
{
    QString layout = controller.field(kLayoutIndex);
    // The message speaks of 13 characters because it counts the final C that Stored adds; 12 are
    // typed.
    if (layout.trimmed().length() < 12) {
        controller.notice(QStringLiteral("Il codice EAN deve essere lungo 13 caratteri."));
        return false;
    }
    // EanSymbols holds capital letters, so the text is raised before the check, and the field is
    // rewritten to show what is being checked.
    layout = layout.toUpper();
    controller.setField(kLayoutIndex, layout);
    int16_t place = 0;
    if (!common::ControlEAN(place, QString::fromLatin1(EanSymbols), layout.left(12), 12)) {
        controller.notice(QStringLiteral("Incongruenza caratteri nella posizione ") + common::ErrorNumberText(place)
                          + QStringLiteral(" della codifica EAN."));
        controller.setDataChanged(false);
        return false;
    }
    return true;
}

masters::MasterTableSpec Make()
{
    return {
        .caption = "Codici EAN per reparto",
        .table = "CODICIEAN",
        .key = {.column = "CODEAN", .kind = db::KeyKind::Text, .scope = {.column = "CODREP"}},
        .description = {.column = "DESEAN",
                        .form = {.stored = Stored,
                                 .shown = EanLayoutShown,
                                 .left = [](const QString& text) { return text.toUpper(); }}},
        .list = {.order = "CODEAN", .columns = {{"Codice", "CODEAN"}, {"Codifica EAN", "DESEAN"}}},
        .print = {.title = "Tabella codici EAN",
                  .report = "\\EAN.RPT",
                  .selection =
                      [](const QString& department, const QString&) {
                          return department.isEmpty() ? QString()
                                                      : QStringLiteral("{CodiciEAN.CODREP} = ") + department;
                      }},
        .messages = {.missingKey = "Digitare il codice.", .deleteQuestion = "Confermare la cancellazione del codice ?"},
    };
}

}  // namespace

QString EanLayoutShown(const QString& stored) { return stored.trimmed().left(12); }

const masters::MasterTableSpec& EanLayoutsTable()
{
    static const masters::MasterTableSpec spec = Make();
    return spec;
}

void InstallEanParts(masters::TableController& controller) { controller.hooks.saving = LayoutAccepted; }

std::optional<QString> EanKindText(const QString& code)
{
    QString number;
    // The conversion has a try of its own so that a code that is no number (nullopt) stays apart
    // from a failed statement, which ends in the not-found text. A row whose DESEAN is Null gives
    // an empty text.
    try {
        number = db::NumberText(code.trimmed());
    } catch (const basic::BasicError&) {
        return std::nullopt;
    }
    try {
        const std::optional<basic::Variant> kind = db::SelectField(
            db::Sql("SELECT DESEAN FROM MODEAN WHERE CODEAN = %1").number(number), QStringLiteral("DESEAN"));
        if (kind)
            return kind->isNull() ? QString() : kind->toString();
    } catch (const basic::BasicError&) {  // the lookup passes over a failing statement
    }
    return QStringLiteral("Codice non trovato in tabella");
}

}  // namespace talvero::departments
