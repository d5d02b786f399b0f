#include "commands/CommandBuilder.h"
#include "records/CommandLayouts.h"
#include "commands/Commands.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

namespace talvero::commands {

namespace {

std::function<void()>& retentionRunner()
{
    static std::function<void()> runner;
    return runner;
}

CommandSpec controlSpec(int16_t number, const QString& record, std::function<void(const Row&, XmlPiece&)> xml)
{
    CommandSpec spec;
    spec.number = number;
    Pass pass = FixedRecord(record);
    pass.element = std::move(xml);
    pass.xmlAfterRecord = true;
    spec.passes = {pass};
    spec.box = ProcedureBox(QStringLiteral("Command%1").arg(number));
    return spec;
}

std::function<void(const Row&, XmlPiece&)> lockingXml(bool lock)
{
    return [lock](const Row&, XmlPiece& x) {
        x.start(QStringLiteral("keyboard_lockings"))
            .start(QStringLiteral("keyboard_locking"), lock ? QStringLiteral("write") : QStringLiteral("delete"))
            .child(QStringLiteral("lock_device_no"), QStringLiteral("0"));
        if (lock)
            x.child(QStringLiteral("lock_text"), QStringLiteral("Bilance Bloccate"));
        x.end(QStringLiteral("keyboard_locking")).end(QStringLiteral("keyboard_lockings"));
    };
}

}  // namespace

void SetApplRetention(std::function<void()> retention) { retentionRunner() = std::move(retention); }

bool Command2350(transfer::CommandSink& sink)
{
    CommandSpec spec = controlSpec(235, Layout235Unlock().record(MapSource({})), lockingXml(false));
    spec.box = ProcedureBox(QStringLiteral("Command2350"));
    return RunBuilder(spec, sink);
}

bool Command2351(transfer::CommandSink& sink, int16_t skip)
{
    if (skip != 0)
        return true;
    CommandSpec spec = controlSpec(235, Layout235Lock().record(MapSource({})), lockingXml(true));
    spec.box = ProcedureBox(QStringLiteral("Command2351"));
    return RunBuilder(spec, sink);
}

bool Command236(transfer::CommandSink& sink)
{
    if (retentionRunner())
        retentionRunner()();
    if (settings::setup().NoCancellaBilance != 0)
        return true;
    QString records;
    for (int i = 0; i < 4; ++i)
        records += Layout236(i).record(MapSource({}));
    CommandSpec spec = controlSpec(236, records, [](const Row&, XmlPiece& x) {
        x.text() = QStringLiteral("<tafs><taf mode=\"deleteall\"><sequence_no>0</sequence_no></taf></tafs>");
    });
    spec.xmlMode = XmlMode::WhileNotZero;
    spec.box = {QStringLiteral("Command236"), common::ErrorBoxForm::Failure().withBlanksAfterNr(0)};
    return RunBuilder(spec, sink);
}

bool Command238(transfer::CommandSink& sink)
{
    // One reading of the clock for the record and the XML, so they never disagree at midnight.
    const QDateTime now = clock::Now();
    const QString two = QStringLiteral("dd");
    const QHash<QString, basic::Variant> values{{QStringLiteral("day"), now.toString(two)},
                                                {QStringLiteral("month"), now.toString(QStringLiteral("MM"))},
                                                {QStringLiteral("year"), now.toString(QStringLiteral("yy"))},
                                                {QStringLiteral("hours"), now.toString(QStringLiteral("HH"))},
                                                {QStringLiteral("minutes"), now.toString(QStringLiteral("mm"))},
                                                {QStringLiteral("seconds"), now.toString(QStringLiteral("ss"))}};
    const QString record = Layout238().compose(MapSource(values));
    return RunBuilder(controlSpec(238, record,
                                  [now](const Row&, XmlPiece& x) {
                                      x.start(QStringLiteral("date_times"))
                                          .start(QStringLiteral("date_time"), QStringLiteral("write"))
                                          .child(QStringLiteral("date_time_value"),
                                                 now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
                                          .end(QStringLiteral("date_time"))
                                          .end(QStringLiteral("date_times"));
                                  }),
                      sink);
}

}  // namespace talvero::commands
