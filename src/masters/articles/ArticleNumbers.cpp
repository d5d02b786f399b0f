/*
 * Turns the text of a numeric field into a number and words the refusal when it holds none. The
 * reading is kept apart from the message, so callers can test a text silently and decide for
 * themselves whether the user is told.
 */
#include "masters/articles/ArticleNumbers.h"

#include "common/NumberText.h"
#include "masters/articles/ArticleInput.h"
#include "platform/ui/Ui.h"

#include <QLocale>
#include <cmath>

namespace talvero::masters::articles {

std::optional<double> FieldNumber(const QString& text)
{
    // Points go before the comma becomes one, otherwise the new decimal point would be dropped
    // too: "1.234,50" becomes "1234,50", then "1234.50".
    const QString plain = common::CommaToDot(common::TogliPunti(text)).trimmed();
    if (plain.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value) || plain.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return std::nullopt;
    return value;
}

namespace {
QString fieldName(int index)
{
    // An index without a label still gets a name, such as "Msk1(3)" for San.
    switch (index) {
    case field::Group: return QStringLiteral("Gruppo Mer.");
    case field::Tare: return QStringLiteral("Tara");
    case field::Markup1: return QStringLiteral("Ricarico del primo prezzo di vendita");
    case field::Markup2: return QStringLiteral("Ricarico del secondo prezzo di vendita");
    case field::DiscountMarkup1: return QStringLiteral("Ricarico del primo prezzo scontato");
    case field::DiscountMarkup2: return QStringLiteral("Ricarico del secondo prezzo scontato");
    case field::Price1: return QStringLiteral("Pr. vendita del primo prezzo");
    case field::Price2: return QStringLiteral("Pr. vendita del secondo prezzo");
    case field::Discount1: return QStringLiteral("Pr. scontato del primo prezzo");
    case field::Discount2: return QStringLiteral("Pr. scontato del secondo prezzo");
    case field::Limit1: return QStringLiteral("Qta limite del primo prezzo");
    case field::Limit2: return QStringLiteral("Qta limite del secondo prezzo");
    case field::Cost: return QStringLiteral("Costo");
    default: return QStringLiteral("Msk1(%1)").arg(index);
    }
}
}  // namespace

void RefuseNumber(int index, const QString& text)
{
    ui::MsgBox(QStringLiteral("Il campo \"%1\" contiene \"%2\", che non è un numero. L'articolo non è stato salvato.")
                   .arg(fieldName(index), text.trimmed()),
               ui::mb::Critical, QStringLiteral("Messaggio di Servizio"));
}

}  // namespace talvero::masters::articles
