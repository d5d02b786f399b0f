/*
 * Merges one label record into the article's ETIPLU row. The record is cut into 18 texts, which
 * the marker files may rewrite; then each field the mask leaves out is replaced by the stored
 * value, or by the default when there is no row. The last three fields aren't columns of their
 * own: they are packed into DFLAGS. The row is written only if the mask takes at least one field
 * and the record isn't a deletion, so the order of these steps decides the result.
 */
#include "importer/shell/LabelWriter.h"

#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/PluSeqLayouts.h"
#include "importer/writer/ArticleRows.h"
#include "importer/writer/DefaultRows.h"
#include "records/HexWord.h"
#include "state/ImporterState.h"

#include <array>
#include <optional>

namespace talvero::importer {

namespace {

using db::Sql;

// The record's fields by their place in Rec05Fields (the layout's order).
constexpr int kLabelN = 0, kLFlag = 1, kAdvText = 7, kSelText = 9, kSelOff = 12, kUseOff = 13, kDateCode1 = 15;
// Fields 0 to 14 are ETIPLU columns named by the layout, 15 to 17 the date codes; the layout and
// the mask must keep this order.
constexpr int kFields = 18;

bool marker(const char* name) { return CanOpenFile(ImporterFile(QString::fromLatin1(name))); }

// The lower three bits of a hexadecimal digit; any other character counts as 0.
int dateCode(const QString& digit)
{
    // For example "9" is 1001 in bits and gives 1, "F" gives 7.
    const QString bits = records::HexToNibble(digit.toUpper());
    return bits.isEmpty() ? 0 : (bits.toInt(nullptr, 2) & 7);
}

QString text(const basic::Variant& v)
{
    if (v.isNull() || v.isEmpty())
        return QStringLiteral("0");
    if (v.type() == basic::Variant::Type::String)
        return v.toString();
    return ValueText(v.toDouble());
}

// DITEXT: the sale text chooses the texts and whether the description says where it was made.
void saleTextSwitch(std::array<QString, kFields>& value, const QString& codRep, const QString& codPlu)
{
    // Read before the field is overwritten below. 1 gives texts 10 and 00, 2 gives 10 and 01, 4
    // gives 00 and 01, anything else 00 and 00; 2 and 4 also extend the description.
    const double selText = ValueOf(value[kSelText]);
    const bool suffix = selText == 2 || selText == 4;
    value[kSelText] = selText == 1 || selText == 2 ? QStringLiteral("10") : QStringLiteral("00");
    value[kAdvText] = suffix ? QStringLiteral("01") : QStringLiteral("00");
    if (!suffix)
        return;
    const auto stored =
        db::SelectField(Sql("SELECT DESPLU FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(codRep).number(codPlu),
                        QStringLiteral("DESPLU"));
    if (!stored)
        return;
    const QString desPlu = (stored->isNull() ? QString() : stored->toString()).trimmed();
    const QString suffixText = QString::fromLatin1(kPreparatoIn);
    // Only once: a nightly import would grow the description until it no longer fits.
    if (desPlu.endsWith(suffixText))
        return;
    SetArticleDescription(codRep, codPlu, desPlu + suffixText);
}

}  // namespace

bool InsETI(const QString& codRep, const QString& codPlu, const QString& desEti)
{
    try {
        const ImporterState& s = Importer();
        const records::RecordLayout& layout = PluSeqLabel();
        const Fields cut = Cut(layout, desEti);
        std::array<QString, kFields> value;
        for (int i = 0; i < kFields; ++i)
            value[size_t(i)] = cut.value(layout.fields().at(i).name);
        // A zero offset clears the code of its date: sell-by here, best-before next. This counts
        // only where the mask takes that code, as otherwise the stored one is used.
        if (ValueOf(value[kSelOff]) == 0)
            value[kDateCode1 + 1] = QStringLiteral("0");
        if (ValueOf(value[kUseOff]) == 0)
            value[kDateCode1 + 2] = QStringLiteral("0");

        // DITIPER wins when both markers are there. A whole sale text from 0 to 4 becomes the
        // label number; any other leaves the record's own.
        if (marker("DITIPER")) {
            const double selText = ValueOf(value[kSelText]);
            if (selText >= 0 && selText <= 4 && selText == int(selText))
                value[kLabelN] = QString::number(int(selText));
        } else if (marker("DITEXT")) {
            saleTextSwitch(value, codRep, codPlu);
        }

        const auto stored = StoredArticleRow(QStringLiteral("ETIPLU"), codRep, codPlu);
        const bool exists = stored.has_value();
        QHash<QString, basic::Variant> defaults;
        for (const auto& [column, v] : DefaultETIPLU(0, 0))
            defaults.insert(column, v);
        const auto storedValue = [&](const QString& column) {
            return exists ? StoredValue(stored, column) : defaults.value(column);
        };

        bool taken = false;
        // LFLAG is left out of the fallback because its stored form is a four-character word, not
        // the single flag of the record; it is settled further down.
        for (int i = 0; i < kDateCode1; ++i) {
            if (s.Rec05Fields[size_t(i)])
                taken = true;
            else if (i != kLFlag)
                value[size_t(i)] = text(storedValue(layout.fields().at(i).name));
        }
        const records::DateFormatIndexes codes = records::DecodeDateFlags(storedValue(QStringLiteral("DFLAGS")));
        const std::array<int, 3> storedCodes{codes.packing, codes.sellBy, codes.bestBefore};
        std::array<int, 3> dateCodes{};
        for (int i = 0; i < 3; ++i) {
            const bool takes = s.Rec05Fields[size_t(kDateCode1 + i)];
            taken = taken || takes;
            dateCodes[size_t(i)] = takes ? dateCode(value[size_t(kDateCode1 + i)]) : storedCodes[size_t(i)];
        }
        // With no field taken the row would only get its own values back, so nothing is written
        // and the record still counts as merged.
        if (!taken)
            return true;

        QString lastFlag = value[kLFlag];
        if (!s.Rec05Fields[kLFlag]) {
            const basic::Variant v = storedValue(QStringLiteral("LFLAG"));
            // Only the fourth character of the stored word is kept: "0012" gives "2", and a
            // shorter word gives "0".
            const QString word = v.isNull() || v.toString().isEmpty() ? QStringLiteral("0000") : v.toString();
            lastFlag = word.mid(3, 1).isEmpty() ? QStringLiteral("0") : word.mid(3, 1);
        }
        // Three bits a code, packing lowest: packing 1, sell-by 2 and best-before 3 make 192 + 16
        // + 1 = 209, stored as "00D1".
        const QString dflags = QStringLiteral("%1")
                                   .arg(dateCodes[2] * 64 + dateCodes[1] * 8 + dateCodes[0], 4, 16, QLatin1Char('0'))
                                   .toUpper();
        // The empty check is needed because every text starts with an empty one, so without a
        // deletion text each record would count as a deletion.
        const bool deletion = !s.IgnoraRec05.isEmpty() && desEti.startsWith(s.IgnoraRec05);
        if (deletion) {
            if (exists)
                MarkLabelDeleted(codRep, codPlu);
            return true;
        }

        db::SqlRow row = ArticleRowKey(QStringLiteral("ETIPLU"), codRep, codPlu);
        for (int i = 0; i < kDateCode1; ++i) {
            const QString& column = layout.fields().at(i).name;
            if (i == kLFlag)
                row.text(column, QStringLiteral("000") + lastFlag);
            else
                row.number(column, value[size_t(i)]);
        }
        row.text(QStringLiteral("DFLAGS"), dflags).number(QStringLiteral("FLAG"), 1);
        // These columns have no field in the record, so they are set only when the row is new.
        if (!exists) {
            row.text(QStringLiteral("DSFLAG"), QStringLiteral("0"));
            for (const char* column : {"FIXWHT", "PLSWHT", "MI1WHT", "MI2WHT", "AVELEN", "SPLEN", "LBLPOS"})
                row.number(QString::fromLatin1(column), 0);
        }
        StoreLabel(row, exists);
        return true;
    } catch (const std::exception&) {
        // The reason is dropped here: the caller learns only that the record failed.
        return false;
    }
}

}  // namespace talvero::importer
