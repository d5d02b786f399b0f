#pragma once
#include <QString>

namespace talvero::importer {

// What the importer's command line asks for, by the first test of the chain that matches
// (comparisons on the upper-cased line; "/XEL" and "/EURO" only set their flag and go on).
enum class ImporterJob {
    Interactive,  // empty or blanks: the window
    Sql,  // the whole line "/SQL"
    SqlPlus,  // "/SQL+" anywhere
    CorlinaReload,  // the whole line "/IMPTRCCORLI"
    FileKind,  // a file word and a file-kind switch, in either order
    BadParameters,  // a file-kind switch without a second word
    VdLotti,  // "/VDLOTTI" and an optional point of sale
    ExportTrc,  // the whole line "/EXPORTTRC"
    FileName,  // anything else: the name of the file to import
};

struct ImporterLine {
    ImporterJob job = ImporterJob::Interactive;
    QString line;  // after the flag switches were taken out; for FileName the file's name
    bool xelFormat = false;
    bool euroPrices = false;
    QString jobSwitch;  // FileKind, VdLotti
    QString jobFile;  // FileKind: the file word; VdLotti: the point of sale, three digits
};
ImporterLine ParseImporterLine(const QString& commandLine);

// A line "@<file>" stands for the first line of that file. The line to act on, and the log
// line of an options file that could not be read (its line is then empty).
struct OptionsLine {
    QString line;
    QString logLine;
};
OptionsLine ResolveOptionsLine(const QString& commandLine);

}  // namespace talvero::importer
