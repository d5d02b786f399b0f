#pragma once
#include <QString>

namespace talvero::importer {

// The options of "/SQL+", read from the command line's blank-separated tokens left to right.
struct SqlPlusOptions {
    QString script;  // "/IN": SCRIPT.SQL of the program folder
    QString out;  // "/OUT", "/OUTA": SCRIPT.TXT of the program folder
    bool outAppend = false;
    QString log;  // "/LOG", "/LOGA": SCRIPT.LOG of the program folder
    bool logAppend = false;
    bool head = false;  // "/HEAD": a line of field names before each result set with rows
    bool noDate = false;  // "/NODATE": result lines without date and time
    QString delimiter;  // "/SDF": the double quote (and "," as separator)
    QString separator = QStringLiteral(";");  // "/SEP <text>" or "/SEP 0x09" / "/SEP &H3B"
    bool badSeparator = false;  // a separator code above 255: the runner fails
};
SqlPlusOptions ReadSqlPlusOptions(const QString& commandLine);

// "/SQL+": runs the script with the options of the command line. Statements may span lines and
// end with ";"; comment lines ("-", "#", "/", "'" first) are not sent, those holding " ECHO"
// write their text to the result file; "chr(38)" stands for "&". Rows go to the result file,
// each statement with its result line to the log. False when the runner itself failed (a file
// that could not be opened or written); the log then holds "ERROR /SQL+ <script>:<description>".
bool ExecSQLPlus(const QString& commandLine);

}  // namespace talvero::importer
