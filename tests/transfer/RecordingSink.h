#pragma once
#include "transfer/CommandSink.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvero::test {

// A command sink that keeps what the builders and requests hand it.
class RecordingSink final : public transfer::CommandSink {
public:
    struct Write {
        int16_t command;
        QString text;
        int16_t mask;
    };
    bool WriteCommand(int16_t command, const QString& text, int16_t mask) override
    {
        writes.append({command, text, mask});
        return true;
    }
    bool WriteXMLCommand(int16_t command, QString& xml) override
    {
        xmlCodes.append(command);
        this->xml += xml;
        xml.clear();
        return true;
    }
    void PendingCmd_Add(int slot, const QString& sql) override
    {
        pending.append(QString::number(slot) + QLatin1Char(':') + sql);
    }

    // The records written, in order, each without its "|".
    QStringList records() const
    {
        QStringList list;
        for (const Write& w : writes)
            list << w.text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        return list;
    }

    QList<Write> writes;
    QList<int16_t> xmlCodes;
    QString xml;
    QStringList pending;
};

}  // namespace talvero::test
