#pragma once
#include "platform/files/TextFile.h"
#include "transfer/CommandSink.h"

#include <QString>

namespace talvero::test {

// Appends the queued records to a file (the work folder's CMD.TXT), as the batch does.
class FileSink final : public transfer::CommandSink {
public:
    explicit FileSink(QString path) : path_(std::move(path)) {}
    bool WriteCommand(int16_t, const QString& text, int16_t) override
    {
        files::AppendLines(path_, text.split(QLatin1Char('|'), Qt::SkipEmptyParts));
        return true;
    }
    bool WriteXMLCommand(int16_t, QString& xml) override
    {
        xml.clear();
        return true;
    }
    void PendingCmd_Add(int, const QString&) override {}

private:
    QString path_;
};

}  // namespace talvero::test
