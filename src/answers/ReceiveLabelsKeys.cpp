// Label formats and label settings (230, 242, 260) and operator keyboards (233, 261) read back.
#include "answers/AnswerLine.h"
#include "answers/ReceiveTable.h"

#include "records/ReceiveLayouts.h"
#include "common/TransferLogs.h"

namespace talvero::answers {

namespace {

// Stores the one row of a label line and logs the outcome. The row has no key columns, so it is
// inserted without replacing an earlier one; old contents go only through the refill of the table
// named in the StoreReceived call.
void receiveLabelData(int command, const QString& table, const QString& logPrefix, const QString& line)
{
    if (CarriesRow(line)) {
        ReceivedFields f(line, records::ReceiveLayoutLabelData(command));
        ReceivedRow row{table, {}, {}};
        // ETIDATA is taken with raw(), so a line that ends early gives a shorter or empty text
        // instead of failing, while ETINUM must be all digits or nothing is stored.
        row.set(QStringLiteral("ETINUM"), f.number(QStringLiteral("ETINUM")))
            .set(QStringLiteral("ETIDATA"), f.raw(QStringLiteral("ETIDATA")));
        StoreReceived(f, {row}, {table});
    }
    // Written whatever became of the row.
    common::WriteAnswerLog(logPrefix + Cols(line, 17, 18) + QStringLiteral(" COPIATA ")
                        + AnswerOperationText(Cols(line, 10, 10)) + QLatin1Char(' ')
                        + AnswerErrorText(Cols(line, 7, 7)));
}

// Columns 100 to 535 are 436 characters, room for 109 keys of 4.
constexpr int kKeysFrom = 100;
constexpr int kKeysTo = 535;
constexpr int kKeyWidth = 4;

}  // namespace

void Receive230(const QString& line)
{
    receiveLabelData(230, QStringLiteral("ETIW6"), QStringLiteral("ETICHETTA W6: ETICHETTA "), line);
}

void Receive242(const QString& line)
{
    receiveLabelData(242, QStringLiteral("ETIW6PAR"), QStringLiteral("ETICHETTA W6 PARAMETRI: ETICHETTA "), line);
}

void Receive260(const QString& line)
{
    receiveLabelData(260, QStringLiteral("ETITOVA"), QStringLiteral("ETICHETTA TOVA: ETICHETTA "), line);
}

// One RKEY row and one RKEYDEF row per complete key field; both replace the keyboard of the
// department and scale.
void Receive233(const QString& line)
{
    if (!CarriesRow(line))
        return;
    ReceivedFields f(line, records::ReceiveLayout233());
    const QStringList key{QStringLiteral("CODREP"), QStringLiteral("BILANCIA")};
    // Read once and reused, because the keyboard row and each key row carry the same department
    // and scale.
    const qint64 department = f.number(QStringLiteral("CODREP")), scale = f.number(QStringLiteral("BILANCIA"));
    ReceivedRow keyboard{QStringLiteral("RKEY"), {}, key};
    keyboard.set(QStringLiteral("CODREP"), department).set(QStringLiteral("BILANCIA"), scale);
    for (const char* column : {"KEYBOARD", "NUMFIX", "NUMOPE", "NUMTAR", "NUMDEP"})
        keyboard.set(QLatin1String(column), f.number(QLatin1String(column)));
    keyboard.set(QStringLiteral("CODDEP"), f.text(QStringLiteral("CODDEP")))
        .set(QStringLiteral("FKEY"), f.text(QStringLiteral("FKEY")));
    QList<ReceivedRow> rows{keyboard};
    // The division drops an incomplete last key: 10 characters give 10 / 4 = 2 keys. KEYNUM counts
    // from 1, so key 3 starts at offset 8, which is column 108.
    const QString keys = Cols(line, kKeysFrom, kKeysTo);
    for (qsizetype n = 1; n <= keys.size() / kKeyWidth; ++n)
        rows << ReceivedRow{QStringLiteral("RKEYDEF"), {}, key}
                    .set(QStringLiteral("CODREP"), department)
                    .set(QStringLiteral("BILANCIA"), scale)
                    .set(QStringLiteral("KEYNUM"), static_cast<qint64>(n))
                    .set(QStringLiteral("KEYTXT"), keys.mid((n - 1) * kKeyWidth, kKeyWidth));
    // Both tables go into one call, so the keyboard and its keys are stored together or not at
    // all.
    StoreReceived(f, rows, {QStringLiteral("RKEY"), QStringLiteral("RKEYDEF")});
}

}  // namespace talvero::answers
