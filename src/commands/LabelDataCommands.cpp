#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "records/CommandLayouts.h"
#include "commands/Commands.h"
#include "records/HexWord.h"
#include "db/FlagRule.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "common/FlagFilter.h"
#include "common/lookups/DescriptionLookups.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "records/ConvFont.h"

#include <QHash>
#include <memory>
#include <span>

namespace talvero::commands {

namespace {

const QString kDep = QStringLiteral("CODREP");
const QString kLabel = QStringLiteral("LABELN");

// What tells the article labels (208) from the department labels (243) in their elements.
struct LabelKind {
    bool article;  // plu_no, fonts through the U map, formats tied to the label number
};

QString rowName(const Row& r, const LabelKind& kind)
{
    QString name = QStringLiteral("REPARTO ") + Plain(r(kDep));
    if (kind.article)
        name += QStringLiteral(" PLU ") + Plain(r(QStringLiteral("CODPLU")));
    return name;
}

QString labelTemplate(const Row& r)
{
    return settings::setup().Etichetta_Temporanea_RX5 + Plain(r(kLabel)) + QStringLiteral(".xml");
}

void fonts(const Row& r, XmlPiece& x, const LabelKind& kind)
{
    static const QList<QPair<QString, QString>> columns{{QStringLiteral("TF1"), QStringLiteral("tlu_1_font")},
                                                 {QStringLiteral("TF2"), QStringLiteral("tlu_2_font")},
                                                 {QStringLiteral("TF3"), QStringLiteral("tlu_3_font")},
                                                 {QStringLiteral("TF4"), QStringLiteral("tlu_4_font")},
                                                 {QStringLiteral("INGFONT"), QStringLiteral("font_ingredients")}};
    for (const auto& [column, child] : columns) {
        if (!kind.article) {
            if (Positive(r(column)))
                x.child(child, Plain(r(column)));
            continue;
        }
        // A Null or out-of-range font was sent as "00" in the record and logged there.
        const auto font = Font16(r(column));
        if (font && *font > 0)
            x.child(child, records::ConvFontU(*font));
    }
}

void textNumbers(const Row& r, XmlPiece& x)
{
    static const QList<QPair<QString, QString>> columns{
        {QStringLiteral("ORGTEXT"), QStringLiteral("company_text_no")},
        {QStringLiteral("ADVTEXT"), QStringLiteral("advertising_text_no")},
        {QStringLiteral("SELTEXT"), QStringLiteral("sell_by_date_text_no")},
        {QStringLiteral("USETEXT"), QStringLiteral("best_before_date_text_no")},
        {QStringLiteral("PCKTEXT"), QStringLiteral("packing_date_text_no")}};
    for (const auto& [column, child] : columns)
        if (Positive(r(column)))
            x.child(child, Plain(r(column)));
}

void dateFormats(const Row& r, XmlPiece& x, const LabelKind& kind)
{
    const auto& s = settings::setup();
    const basic::Variant dflags = r(QStringLiteral("DFLAGS"));
    if (dflags.isNull())
        LogBadRow(transfer::CurrentCommand, rowName(r, kind) + QStringLiteral(": DFLAGS NULLO, LETTO COME 0000"));
    const DateFormatIndexes idx = DecodeDateFlags(dflags);
    const basic::Variant label = r(kLabel);
    const bool labelSet = Positive(label);
    const bool noLabel = !label.isNull() && basic::CDbl(label) == 0;
    const auto format = [&](const QString& child, std::span<const QString> settings, int i) {
        if (i >= static_cast<int>(settings.size())) {
            LogBadRow(transfer::CurrentCommand,
                      rowName(r, kind)
                          + QStringLiteral(": INDICE %2 DI %1 SENZA IMPOSTAZIONE, NON INVIATO").arg(child).arg(i));
            return;
        }
        const QString& text = settings[static_cast<size_t>(i)];
        if (basic::Trim(text).isEmpty())
            return;
        if (!kind.article || labelSet || (noLabel && i > 0))
            x.child(child, text);
    };
    format(QStringLiteral("sell_by_date_format"), s.Sell_by_format, idx.sellBy);
    format(QStringLiteral("best_before_date_format"), s.Best_before_format, idx.bestBefore);
    format(QStringLiteral("packing_date_format"), s.Packing_date_format, idx.packing);
}

void offsets(const Row& r, XmlPiece& x)
{
    const bool sell = Positive(r(QStringLiteral("SELOFF")));
    const bool use = Positive(r(QStringLiteral("USEOFF")));
    if (sell)
        x.child(QStringLiteral("sell_by_date_offset"), Plain(r(QStringLiteral("SELOFF"))));
    if (use)
        x.child(QStringLiteral("best_before_date_offset"), Plain(r(QStringLiteral("USEOFF"))));
    if (sell)
        x.child(QStringLiteral("sell_by_date_offset_unit"), QStringLiteral("0"));
    if (use)
        x.child(QStringLiteral("best_before_date_offset_unit"), QStringLiteral("0"));
}

// The barcode number of each department, read once per builder run rather than at every row.
class DepartmentBarcodes final {
public:
    int16_t of(int32_t department)
    {
        if (const auto it = known_.constFind(department); it != known_.cend())
            return it.value();
        return known_.insert(department, lookups::GetEanSco(department)).value();
    }

private:
    QHash<int32_t, int16_t> known_;
};

void labelElement(const Row& r, XmlPiece& x, const QString& tag, const LabelKind& kind, DepartmentBarcodes& barcodes)
{
    x.start(tag, QStringLiteral("write")).child(QStringLiteral("department_no"), Plain(r(kDep)));
    if (kind.article)
        x.child(QStringLiteral("plu_no"), Plain(r(QStringLiteral("CODPLU"))));
    if (Positive(r(kLabel)))
        x.child(QStringLiteral("label_template"), labelTemplate(r));
    fonts(r, x, kind);
    textNumbers(r, x);
    dateFormats(r, x, kind);
    offsets(r, x);
    const int16_t barcode = barcodes.of(basic::CLng(r(kDep)));
    if (barcode > 0)
        x.child(QStringLiteral("barcode_no"), QString::number(barcode));
    x.end(tag);
}

}  // namespace

bool Command208(transfer::CommandSink& sink)
{
    const QString filter = common::GetFlagFilterAnd();
    CommandSpec spec;
    spec.number = 208;
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM ETIPLU WHERE ") + db::FlagLive() + filter
             + QStringLiteral(" ORDER BY CODREP, CODPLU"),
         .record = [](const Row& r) { return Layout208().record(r); },
         .element =
             [barcodes = std::make_shared<DepartmentBarcodes>()](const Row& r, XmlPiece& x) {
                 labelElement(r, x, QStringLiteral("article_specific_label"), LabelKind{true}, *barcodes);
             },
         .xmlAfterRecord = true}};
    spec.xmlGroup = QStringLiteral("article_specific_labels");
    spec.slot = 4;
    spec.sentTable = QStringLiteral("ETIPLU");
    spec.deferred = {QStringLiteral("DELETE FROM ETIPLU WHERE FLAG = 2") + filter,
                     QStringLiteral("UPDATE ETIPLU SET FLAG = 0 WHERE %1 AND %2 < 100").arg(db::FlagLive(), db::Flag()) + filter};
    spec.box = {.form = common::ErrorBoxForm::Silent()};
    spec.rowEvents = RowEvents::Paced;
    return RunBuilder(spec, sink);
}

bool Command243(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 243;
    spec.passes = {{.select = QStringLiteral("SELECT * FROM ETIREP WHERE FLAG = 2"),
                    .record = [](const Row& r) { return Layout243Delete().compose(r); },
                    .element =
                        [](const Row& r, XmlPiece& x) {
                            x.start(QStringLiteral("department_specific_label"), QStringLiteral("delete"))
                                .child(QStringLiteral("department_no"), Plain(r(kDep)))
                                .child(QStringLiteral("label_template"), labelTemplate(r))
                                .end(QStringLiteral("department_specific_label"));
                        },
                    .xmlAfterRecord = true,
                    .closeGroupAfter = true},
                   {.select = QStringLiteral("SELECT * FROM ETIREP WHERE %1 = 1").arg(db::Flag()),
                    .record = [](const Row& r) { return Layout243Write().record(r); },
                    .element =
                        [barcodes = std::make_shared<DepartmentBarcodes>()](const Row& r, XmlPiece& x) {
                            labelElement(r, x, QStringLiteral("department_specific_label"), LabelKind{false},
                                         *barcodes);
                        }}};
    spec.xmlGroup = QStringLiteral("department_specific_labels");
    spec.slot = 11;
    spec.sentTable = QStringLiteral("ETIREP");
    spec.deferred = {QStringLiteral("DELETE FROM ETIREP WHERE FLAG = 2"),
                     QStringLiteral("UPDATE ETIREP SET FLAG = 0 WHERE ") + db::FlagLive()};
    spec.box = {.form = common::ErrorBoxForm::Silent()};
    spec.hourglass = true;
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
