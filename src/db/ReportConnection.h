#pragma once
#include <QString>

namespace talvero::db {

// The report control's side of the shared connection: it receives the connection text when the
// database is opened. The report engine installs its own; none is installed until then.
class ReportConnection {
public:
    virtual ~ReportConnection() = default;
    // May raise basic::BasicError when the control refuses the text.
    virtual void setConnect(const QString& connectString) = 0;
};

ReportConnection* reportConnection();
void setReportConnection(ReportConnection* control);  // nullptr removes it

}  // namespace talvero::db
