#include "db/ReportConnection.h"

namespace talvero::db {

namespace {
ReportConnection* installed = nullptr;
}

ReportConnection* reportConnection() { return installed; }
void setReportConnection(ReportConnection* control) { installed = control; }

}  // namespace talvero::db
