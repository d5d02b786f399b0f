#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The two key reports: what each print hands to the report engine, whole, so nothing an earlier
// report left in the engine reaches them.
namespace talvero::keys {

struct KeyReportRequest {
    QString file;  // CartellaRapporti + the template
    QString selection;  // the selection formula, "" for the whole template
    QStringList parameters;  // "NAME; value;TRUE"
    QString title;  // the preview window's title
    int destination = 0;  // OutputReportIF: 0 preview, 1 printer
};

// PICKEY.RPT of a department and scale; raises error 13 when either is no number.
KeyReportRequest PicKeyReport(const QString& department, const QString& scale);
// FIXKEY.RPT, every key.
KeyReportRequest FixKeyReport();

// The print: the report control SPOOL, unless a test installs its own.
using KeyReportPrinter = std::function<void(const KeyReportRequest&)>;
void SetKeyReportPrinter(KeyReportPrinter printer);
void PrintKeyReport(const KeyReportRequest& request);

}  // namespace talvero::keys
