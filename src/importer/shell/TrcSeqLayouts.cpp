/*
 * Builds the two fixed-width record layouts, each once on its first call, and names the columns
 * they read.
 */
#include "importer/shell/TrcSeqLayouts.h"

#include "lots/LotRow.h"

namespace talvero::importer {

using records::FieldSpec;
using records::RecordLayout;

namespace {

const QString kEnd = QStringLiteral("\r\n");

}  // namespace

QString TextField(int k) { return lots::LotRow::textColumn(k); }
QString CodeField(int k) { return QStringLiteral("COL") + QString::number(k); }

const RecordLayout& TrcSeq()
{
    static const RecordLayout layout = [] {
        QList<FieldSpec> fields{records::Num(1, 2, QStringLiteral("RIGA"))};
        // Positions count from 1: text 1 starts at 3, text 10 at 183 and ends at 202, just before
        // the CR LF at 203.
        for (int k = 1; k <= 10; ++k)
            fields.append(records::Txt(3 + 20 * (k - 1), 20, TextField(k), true));
        fields.append(records::Fixed(203, QStringLiteral("End"), kEnd));
        return RecordLayout(QStringLiteral("TrcSeq"), 204, fields);
    }();
    return layout;
}

const RecordLayout& TrbSeq()
{
    static const RecordLayout layout = [] {
        QList<FieldSpec> fields{records::Num(1, 3, QStringLiteral("CODSHS")),
                                records::Txt(4, 20, QStringLiteral("DESSHS"), true)};
        for (int k = 1; k <= 10; ++k) {
            // Each pair takes 22 characters: pair 10 has its code at 222 and its text from 224 to
            // 243.
            fields.append(records::Num(24 + 22 * (k - 1), 2, CodeField(k)));
            fields.append(records::Txt(26 + 22 * (k - 1), 20, TextField(k), true));
        }
        fields.append(records::Fixed(244, QStringLiteral("End"), kEnd));
        return RecordLayout(QStringLiteral("TrbSeq"), 245, fields);
    }();
    return layout;
}

// mid counts from 0, so index 2 is position 3 of the layout.
QString TrcSeqTexts(const QString& record) { return record.mid(2, 200); }

}  // namespace talvero::importer
