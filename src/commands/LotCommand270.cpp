/*
 * Builds the lot records of RTRC in two passes and queues the flag resets once the run has
 * succeeded. The first pass writes the short-code deletions and notes which changes it saw; the
 * second writes the texts, their 1301 copies and the XML. In the second pass texts must see a row
 * before norva and element, because it sets current_, which they read. Rows with RIGA 0 define the
 * columns and sort ahead of their department's lots, so their output is held until a lot follows.
 * Lot270 carries this state from row to row, and finish reads it at the end.
 */
#include "commands/LotCommands.h"

#include "commands/CommandBuilder.h"
#include "commands/LotValues.h"
#include "records/TraceLayouts.h"
#include "common/SettingDerived.h"
#include "common/XmlEntities.h"
#include "db/FlagRule.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/LotState.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "lots/LotUpkeep.h"
#include "transfer/CommandSink.h"

#include <optional>

namespace talvero::commands {

namespace {

constexpr int kSlot = 6;
const QChar kFieldEnd(28);
const QChar kSliceJoin(210);

bool lotsServer() { return mainwin::BatchJob == QLatin1String("UPDATELOTTI"); }

// A header record held until a lot of the same department claims it; dropped otherwise.
class PendingHeader final {
public:
    // The text to write for this row: a claimed header, then the lot's own record.
    QString take(long department, const QString& record, bool isHeader)
    {
        QString out;
        // A header H of department 3 followed by lots A and B of 3 gives an empty text, then HA,
        // then B. If the next row belongs to department 4, H is lost, since pending_ is cleared on
        // each call.
        if (pending_ && department_ == department)
            out = *pending_;
        department_ = department;
        pending_.reset();
        if (isHeader)
            pending_ = record;
        else
            out += record;
        return out;
    }

private:
    std::optional<QString> pending_;
    long department_ = 0;
};

// The lot's direct text in T slices of 200 characters (the long form of 301): each column's text,
// with its title in front unless the title is ".", joined by the character of code 210.
QStringList LongFormSlices(const QStringList& texts, const QStringList& titles, int t)
{
    QStringList slices;
    int remaining = t;
    QString slice;
    for (int n = 0; n < 30; ++n) {
        QString text = basic::Trim(texts.at(n));
        if (text.isEmpty())
            continue;
        if (titles.at(n) != QLatin1String("."))
            text = titles.at(n) + text;
        text = ScaleLines(text);
        // With t = 2 and texts of 150, 100 and 80 characters, 150 + 1 + 100 passes 200, so the
        // first slice closes at 150; the second takes 100 + 1 + 80 = 181. The last slice has
        // nowhere to overflow to: it takes a text that doesn't fit whole, and the columns after it
        // are left out.
        const bool fits = slice.size() + 1 + text.size() <= 200;
        if (fits || remaining == 1) {
            if (!slice.isEmpty())
                slice += kSliceJoin;
            slice += text;
            if (!fits)
                break;
        } else {
            slices << slice;
            --remaining;
            slice = text;
        }
    }
    // Pads with empty slices up to t, so that each lot fills its whole block of numbers in
    // longForm.
    for (; remaining > 0; --remaining) {
        slices << slice;
        slice.clear();
    }
    return slices;
}

class Lot270 final {
public:
    // ChangedLotsOnly is read once here, so both selections and the row checks go by the same
    // value throughout the run.
    Lot270()
        : s_(settings::setup()), command_(s_.MaxShortcodeTova == 99 ? 270 : 301), limit_(common::GetMaxShortcodeLimit()),
          server_(lotsServer()), onlyChanges_(lots::ChangedLotsOnly != 0), titles_(30, QString())
    {}

    int16_t command() const { return command_; }

    QString selectionA() const
    {
        // LottiFilter follows a finished condition, here and in the resets, so its text must be
        // empty or begin with its own AND.
        if (server_)
            return QStringLiteral("SELECT * FROM RTRC WHERE (FLGUPD > 0 OR FLAG = 2) AND RIGA > 0") + lots::LottiFilter()
                + QStringLiteral(" AND STATUS < 6 ORDER BY CODREP,RIGA,CODGM,rowid");
        return QStringLiteral("SELECT * FROM RTRC") + QStringLiteral(" WHERE RIGA > 0 ")
            + (onlyChanges_ ? QStringLiteral(" AND (%1 = 1 OR FLAG = 2 OR FLGUPD > 0) ").arg(db::Flag()) : QString())
            + lots::LottiFilter() + QStringLiteral("   AND STATUS < ") + QStringLiteral("10")
            + QStringLiteral(" ORDER BY CODREP,RIGA,CODGM,rowid ");
    }

    QString selectionB() const
    {
        // The rows with RIGA 0 stand outside the brackets: they come whether changed or not, since
        // the lots need their titles and definitions. The order by CODREP and RIGA puts them ahead
        // of their lots, which PendingHeader and element rely on.
        if (server_)
            return QStringLiteral("SELECT * FROM RTRC WHERE RIGA = 0 OR (")
                + QStringLiteral(" (FLGUPD > 0 OR FLAG = 2) AND RIGA > 0") + lots::LottiFilter()
                + QStringLiteral(" AND STATUS < ") + QStringLiteral("6") + QStringLiteral(") ORDER BY CODREP,RIGA,CODGM,rowid");
        return QStringLiteral("SELECT * FROM RTRC WHERE RIGA = 0 OR (")
            + (onlyChanges_ ? QStringLiteral(" (%1 > 0 OR FLGUPD > 0) AND ").arg(db::Flag()) : QString())
            + QStringLiteral(" STATUS < ") + QStringLiteral("6") + lots::LottiFilter()
            + QStringLiteral(") ORDER BY CODREP,RIGA,CODGM,rowid");
    }

    // Selection A: the marks, and the deletion of the short code on the scales.
    QString deletion(const Row& row)
    {
        // Both marks are taken before the limit check, so finish still queues the resets when a
        // changed lot gets no deletion record.
        stateChange_ = stateChange_ || ColumnNumber(row, QStringLiteral("FLGUPD")) > 0;
        change_ = change_ || LotFlag(row) == 1;
        if (KeyNumber(row, QStringLiteral("RIGA")) > limit_ || !FitsRequest(row, 289))
            return {};
        return Layout289Delete().record(row);
    }

    // Selection B: the text records of a processed row (mask 4094).
    QString texts(const Row& row)
    {
        // Cleared first, so that a row which stops early doesn't leave the previous lot to norva
        // and element.
        current_.reset();
        if (LotFlag(row) == 2) {
            deletionMark_ = true;
            return {};
        }
        const long riga = KeyNumber(row, QStringLiteral("RIGA"));
        // In a changes-only run, a lot selected just for its FLGUPD ends here with current_ empty,
        // so it gets no 1301 record and no lot XML either; Command287 carries its new limit.
        if (!(riga == 0 || LotFlag(row) == 1 || !onlyChanges_))
            return {};
        // Set before the limit check, because norva and element also cover lots with a RIGA above
        // the limit.
        current_ = DeriveLot(row);
        if (riga > limit_)
            return {};
        const int t = s_.TestiDirettiCompleti;
        // The long form puts each title in front of its text, so the definition row yields no
        // record and only leaves its titles for the lots after it.
        if (command_ == 301 && t >= 1) {
            if (riga == 0) {
                setTitles(30);
                return {};
            }
            return longForm(row, riga, t);
        }
        const RecordLayout& layout = command_ == 270 ? Layout270Lot() : Layout301Short();
        return texts_.take(KeyNumber(row, QStringLiteral("CODREP")), layout.record(withTexts(row)), riga == 0);
    }

    // Selection B: record 1301 of a processed row (mask 1), whatever the short-code limit.
    QString norva(const Row& row)
    {
        if (!current_)
            return {};
        // RIGA 12 with texts A and B starts as 12, two field ends, A, a field end, B, a field end.
        // A blank text keeps its field end, so the later ones hold their position.
        QString tail = QString::number(KeyNumber(row, QStringLiteral("RIGA"))) + kFieldEnd + kFieldEnd;
        for (const QString& text : current_->texts)
            tail += ScaleLines(basic::RTrim(text)) + kFieldEnd;
        const QString limit = WeightLimitField(row, true);
        const Row source = Overlay(row, {{QStringLiteral("LIMITE"), basic::Variant(limit)},
                                         {QStringLiteral("FLAGLIMITE"), basic::Variant(WeightLimitFlag(limit))},
                                         {QStringLiteral("TESTI"), basic::Variant(tail)}});
        return norva_.take(KeyNumber(row, QStringLiteral("CODREP")), Layout1301().record(source), KeyNumber(row, QStringLiteral("RIGA")) == 0);
    }

    // Selection B: the XML of the row.
    void element(const Row& row, XmlPiece& piece)
    {
        // current_ is empty for a deleted lot, so its number is derived here. xmlWritten_ is left
        // alone: a run with nothing but deletions sends no column titles.
        if (LotFlag(row) == 2) {
            piece.text() += LotDeletionXml(DeriveLot(row).lotNumber);
            return;
        }
        if (!current_)
            return;
        const long department = KeyNumber(row, QStringLiteral("CODREP"));
        // Definitions go out only when the next processed row is of the same department; otherwise
        // they are dropped, so a department without lots to send leaves none.
        if (!pendingXml_.isEmpty() && department == xmlDepartment_) {
            piece.text() += pendingXml_;
            xmlWritten_ = true;
        }
        xmlDepartment_ = department;
        pendingXml_.clear();
        if (KeyNumber(row, QStringLiteral("RIGA")) == 0) {
            setTitles(20);
            pendingXml_ = typeDefinitions();
        } else {
            piece.text() += lotElements();
            xmlWritten_ = true;
        }
    }

    // After a good pass: the resets of slot 6 (of the rows as the passes read them, `mark`) and
    // the column titles for the XML scales.
    bool finish(transfer::CommandSink& sink, qint64 mark) const
    {
        const auto queue = [&](const QString& sql) { sink.PendingCmd_Add(kSlot, AsSent(sql, QStringLiteral("RTRC"), mark)); };
        if (deletionMark_)
            queue(QStringLiteral("UPDATE RTRC SET FLAG = 0, STATUS = ") + QStringLiteral("10") + QStringLiteral(" WHERE FLAG = 2")
                  + lots::LottiFilter());
        // A lot a scale refused (its retry mark) keeps its state change for the next send.
        if (stateChange_)
            queue(QStringLiteral("UPDATE RTRC SET FLGUPD = 0 WHERE FLGUPD = 1") + QStringLiteral(" AND STATUS < ")
                  + QStringLiteral("6") + QStringLiteral(" AND ") + db::Flag() + QStringLiteral(" < 100")
                  + lots::LottiFilter());
        // The UPDATELOTTI run leaves FLAG = 1 standing and sends no titles.
        if (server_)
            return true;
        if (change_)
            queue(QStringLiteral("UPDATE RTRC SET FLAG = 0 WHERE %1 = 1").arg(db::Flag()) + lots::LottiFilter());
        if (!xmlWritten_ || !XmlOn())
            return true;
        QString text = textsElement();
        return sink.WriteXMLCommand(270, text);
    }

private:
    Row withTexts(const Row& row) const
    {
        QHash<QString, basic::Variant> values;
        // Only the first ten texts go into the row here, against 30 columns in the long form and
        // 20 in the XML.
        for (int c = 0; c < 10; ++c)
            values.insert(TextColumn(c), basic::Variant(current_->texts.at(c)));
        return Overlay(row, values);
    }

    QString longForm(const Row& row, long riga, int t) const
    {
        QString out;
        // Each lot owns t consecutive numbers: with t = 4, RIGA 3 gets 9 to 12. Lot287::references
        // works out the same numbers, so the two must change together.
        long p = (riga - 1) * t + 1;
        for (const QString& slice : LongFormSlices(current_->texts, titles_, t))
            out += Layout301Long().record(Overlay(row, {{QStringLiteral("NUMERO"), basic::Variant(static_cast<int64_t>(p++))},
                                                        {QStringLiteral("SLICE"), basic::Variant(slice)}}));
        return out;
    }

    void setTitles(int upTo)
    {
        for (int n = 0; n < upTo; ++n)
            titles_[n] = basic::RTrim(current_->texts.at(n));
    }

    // The type definitions of a column-definition row, one element per type.
    QString typeDefinitions() const
    {
        XmlPiece piece;
        for (const QString& type : LotTypes()) {
            const QString name = s_.PQC == 2 ? type : s_.Confezionato;
            piece.start(QStringLiteral("proof_of_origin_type_definitions"))
                .start(QStringLiteral("proof_of_origin_type_definition"), QStringLiteral("write"))
                .child(QStringLiteral("proof_of_origin_type"), type)
                .child(QStringLiteral("name"), name)
                .child(QStringLiteral("focus_field_no"), QString::number(current_->focus))
                .child(QStringLiteral("single_lot"), QStringLiteral("0"))
                .start(QStringLiteral("proof_of_origin_children"));
            for (int n = 1; n <= 20; ++n) {
                if (basic::Trim(current_->texts.at(n - 1)).isEmpty())
                    continue;
                // Field n points to text n, which textsElement writes with the title of column n,
                // so the numbering has to stay the same in both.
                const QString no = QString::number(n);
                piece.start(QStringLiteral("proof_of_origin_child"))
                    .child(QStringLiteral("field_no"), no)
                    .child(QStringLiteral("display_text_no"), no)
                    .child(QStringLiteral("label_text_no"), no)
                    .child(QStringLiteral("text_type"), QStringLiteral("11"))
                    .child(QStringLiteral("owerwrite_flag"), QStringLiteral("0"))
                    .child(QStringLiteral("taf_entry_flag"), QStringLiteral("1"))
                    .end(QStringLiteral("proof_of_origin_child"));
            }
            piece.end(QStringLiteral("proof_of_origin_children"))
                .end(QStringLiteral("proof_of_origin_type_definition"))
                .end(QStringLiteral("proof_of_origin_type_definitions"));
        }
        return piece.text();
    }

    // Whether field n (1 to 20) goes into the lot element of the type at `typeIndex`.
    bool fieldWritten(int n, int typeIndex) const
    {
        const bool hasText = !basic::Trim(current_->texts.at(n - 1)).isEmpty();
        // With lastUsed at 5, fields 1 to 5 are written even when blank, later ones only with
        // text.
        if (s_.PQC != 2)
            return hasText || n <= current_->lastUsed;
        // The index follows the order of LotTypes: the first type takes fields marked packed or
        // minced, a later type only the minced ones. packed and minced are indexed from 1 here,
        // texts from 0.
        if (typeIndex == 0)
            return hasText && (current_->packed[n] || current_->minced[n]);
        return hasText && current_->minced[n];
    }

    QString lotElements() const
    {
        XmlPiece piece;
        const QStringList types = LotTypes();
        for (int i = 0; i < types.size(); ++i) {
            piece.start(QStringLiteral("proof_of_origin_lots"))
                .start(QStringLiteral("proof_of_origin_lot"), QStringLiteral("write"))
                .child(QStringLiteral("proof_of_origin_type"), types.at(i))
                .child(QStringLiteral("lot_id"), LotId(current_->lotNumber))
                .start(QStringLiteral("proof_of_origin_lot_children"));
            for (int n = 1; n <= 20; ++n) {
                if (!fieldWritten(n, i))
                    continue;
                piece.start(QStringLiteral("proof_of_origin_lot_child"))
                    .child(QStringLiteral("field_no"), QString::number(n))
                    .child(QStringLiteral("field_text"),
                           common::EncodeXmlText(basic::Variant(basic::RTrim(current_->texts.at(n - 1)))))
                    .end(QStringLiteral("proof_of_origin_lot_child"));
            }
            piece.end(QStringLiteral("proof_of_origin_lot_children"))
                .end(QStringLiteral("proof_of_origin_lot"))
                .end(QStringLiteral("proof_of_origin_lots"));
        }
        return piece.text();
    }

    QString textsElement() const
    {
        XmlPiece piece;
        piece.start(QStringLiteral("texts"));
        for (int k = 1; k <= 20; ++k)
            piece.start(QStringLiteral("text"), QStringLiteral("write"))
                .child(QStringLiteral("text_no"), QString::number(k))
                .child(QStringLiteral("text_type"), QStringLiteral("11"))
                .child(QStringLiteral("text_string"), common::EncodeXmlText(basic::Variant(titles_.at(k - 1))))
                .end(QStringLiteral("text"));
        piece.end(QStringLiteral("texts"));
        return piece.text();
    }

    // Members are initialised in the order declared, so s_ has to stand before command_, which is
    // worked out from it.
    const settings::Setup& s_;
    int16_t command_;
    long limit_;
    bool server_;
    bool onlyChanges_;
    QStringList titles_;
    bool deletionMark_ = false, stateChange_ = false, change_ = false;
    std::optional<LotValues> current_;
    PendingHeader texts_, norva_;
    QString pendingXml_;
    long xmlDepartment_ = 0;
    bool xmlWritten_ = false;
};

}  // namespace

bool Command270QK(transfer::CommandSink& sink)
{
    // The lambdas hold lots by reference, so it must live until RunBuilderOutcome returns; finish
    // then needs the marks the passes left in it.
    Lot270 lots;
    CommandSpec spec;
    spec.number = lots.command();
    spec.passes = {{.select = lots.selectionA(), .record = [&lots](const Row& r) { return lots.deletion(r); }, .mask = 4094},
                   {.select = lots.selectionB(),
                    .record = [&lots](const Row& r) { return lots.texts(r); },
                    .element = [&lots](const Row& r, XmlPiece& p) { lots.element(r, p); },
                    .xmlAfterRecord = true,
                    .norvaRecord = [&lots](const Row& r) { return lots.norva(r); }}};
    spec.box = LotCommandBox(QStringLiteral("Command270QK"));
    spec.sentTable = QStringLiteral("RTRC");
    const BuilderOutcome outcome = RunBuilderOutcome(spec, sink);
    // After a failed run no reset is queued, so the flags stand and the lots go out with the next
    // send.
    return outcome.ran && lots.finish(sink, outcome.mark);
}

}  // namespace talvero::commands
