#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace talvero::reports {

// A report file of ours (JSON under the old .RPT name): where its rows come from, how they are
// grouped, shown and totalled, its parameter fields and subreports.
// YesNo: "SI" for a value other than 0, "NO" for 0; Lines: a text whose "|" and "Ò" (the scales'
// line-break markers) start a new line.
enum class CellFormat { Text, Integer, Weight, Amount, Date, Time, Number, YesNo, Lines };

struct ReportColumn {
    QString field;  // "ALIAS.COL"
    QString caption;
    CellFormat format = CellFormat::Text;
    int width = 1;  // relative width in the table
    bool total = false;  // summed in the group and report totals
};

struct ReportGroup {
    QString field;  // "ALIAS.COL": a new group whenever it changes
    QString caption;  // "Reparto"
    QString label;  // optional second column shown beside the value ("ALIAS.DESC")
    CellFormat format = CellFormat::Text;
    QString when;  // a parameter field: the group exists only while it is TRUE
};

struct ReportParameter {
    QString name;  // "data_in"
    QString caption;  // "Dal"; an empty caption keeps the value out of the header
};

struct ReportSection {
    QString name;  // subreport name; empty for the main report
    QString title;
    QString from;  // FROM clause: tables, aliases and joins
    std::map<QString, QString> tables;  // alias (as formulas name it) -> table, upper case
    std::vector<ReportColumn> columns;
    std::vector<ReportGroup> groups;
    QStringList sort;  // default sort fields "+{A.B}", after the groups
    QString linkField;  // subreport: its column ...
    QString linkMain;  // ... that takes the values of this column of the main report's rows
    QString emptyText;  // shown when no row matches
    QString filter;  // a formula of the file's own, ANDed to the selection formula
    // "ALIAS.COL": the department column narrowed to the logged-in user's departments.
    QString userDepartments;
};

struct ReportDefinition {
    ReportSection main;
    std::vector<ReportParameter> parameters;
    std::vector<ReportSection> subreports;
    bool landscape = false;
};

// Reads a report file; raises std::runtime_error with an Italian text when it cannot be read.
ReportDefinition LoadReportFile(const QString& path);

}  // namespace talvero::reports
