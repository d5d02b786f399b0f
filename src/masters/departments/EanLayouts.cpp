#include "masters/departments/EanLayouts.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "common/TextHelpers.h"

namespace talvero::departments {

namespace {

void Notice(const QString& text)
{
    ui::MsgBox(text, ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Messaggio di Servizio"));
}

}  // namespace

QString EanLayoutShown(const QString& stored) { return stored.trimmed().left(12); }

EanSaveOutcome SaveEanLayout(const QString& department, const QString& code, const QString& layout)
{
    if (code.trimmed().isEmpty()) {
        Notice(QStringLiteral("Digitare il codice."));
        return EanSaveOutcome::Refused;
    }
    if (layout.trimmed().length() < 12) {
        Notice(QStringLiteral("Il codice EAN deve essere lungo 13 caratteri."));
        return EanSaveOutcome::Refused;
    }
    const QString symbols = layout.toUpper().left(12);
    int16_t place = 0;
    if (!common::ControlEAN(place, QString::fromLatin1(EanSymbols), symbols, 12)) {
        Notice(QStringLiteral("Incongruenza caratteri nella posizione ") + common::ErrorNumberText(place)
               + QStringLiteral(" della codifica EAN."));
        return EanSaveOutcome::SymbolRefused;
    }
    const QString stored = symbols + QLatin1Char('C');
    try {
        const bool exists =
            !db::Select(db::Sql("SELECT * FROM CODICIEAN WHERE CODREP = %1 AND CODEAN = '%2'").number(department).text(code))
                 .eof();
        if (exists)
            db::Execute(db::Sql("UPDATE CODICIEAN SET DESEAN = '%1' WHERE CODREP = %2 AND CODEAN = '%3'")
                            .text(stored)
                            .number(department)
                            .text(code));
        else
            db::Execute(db::Sql("INSERT INTO CODICIEAN (CODREP,CODEAN,DESEAN) VALUES (%1,'%2','%3')")
                            .number(department)
                            .text(code)
                            .text(stored));
        return EanSaveOutcome::Done;
    } catch (const basic::BasicError& e) {
        Notice(QStringLiteral("SaveData_Error Nr.: ") + common::ErrorNumberText(e.number()) + QLatin1Char(' ')
               + e.description());
        return EanSaveOutcome::Failed;
    }
}

}  // namespace talvero::departments
