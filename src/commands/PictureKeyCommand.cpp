/*
 * Sends the keys of PKEY as command 217, in two phases under the same number. keyKeyboards goes
 * first and runs the keys with CATEG 0 through the builder; with RX5Image above 0, Command217 then
 * writes the key images and screen layouts as XML. The statements that delete and reset PKEY rows
 * are queued last, so a first phase that did not run, a refused write or a caught error leaves
 * them unqueued.
 */
#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "commands/PictureKeys.h"
#include "records/TableLayouts.h"
#include "db/Database.h"
#include "db/FlagRule.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "transfer/CommandSink.h"

namespace talvero::commands {

namespace {

ErrorBox box217()
{
    return {QStringLiteral("Command217"), common::ErrorBoxForm::DebugLine().withBeep()};
}

std::function<void(const Row&, XmlPiece&)> keyElement(bool write)
{
    return [write](const Row& r, XmlPiece& x) {
        const QString tag = QStringLiteral("selfservice_keyboard_layout_configuration");
        x.start(tag, write ? QStringLiteral("write") : QStringLiteral("delete"))
            .line(QStringLiteral("<keyboard_type>KeyboardtypeAsIs</keyboard_type>"))
            .child(QStringLiteral("keyboard_no"), Plain(r(QStringLiteral("CODREP"))))
            .child(QStringLiteral("key_no"), Plain(r(QStringLiteral("KEYNUM"))));
        // A deletion names only the keyboard and the key. A write adds what the key calls up, and
        // CODREP serves twice: with CODREP 3 and KEYPLU 450, keyboard_no and department_no are
        // both 3 and plu_no is 450.
        if (write) {
            x.line(QStringLiteral("<properties>"))
                .line(QStringLiteral("<property>"))
                .line(QStringLiteral("<name>department_no</name>"))
                .child(QStringLiteral("value"), Plain(r(QStringLiteral("CODREP"))))
                .line(QStringLiteral("</property>"))
                .line(QStringLiteral("<property>"))
                .line(QStringLiteral("<name>plu_no</name>"))
                .child(QStringLiteral("value"), Plain(r(QStringLiteral("KEYPLU"))))
                .line(QStringLiteral("</property>"))
                .line(QStringLiteral("</properties>"));
        }
        x.end(tag);
    };
}

// The key keyboards of the scales with physical keys: deletions, then writes, each pass its own
// XML group; the records go to the working folder's copy only.
BuilderOutcome keyKeyboards(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 217;
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM PKEY WHERE FLAG = 2 AND CATEG = 0 ORDER BY BILANCIA ASC"),
         .record = [](const Row& r) { return Layout217Delete().record(r); },
         .element = keyElement(false),
         .mask = 4094,
         .closeGroupAfter = true},
        {.select = QStringLiteral("SELECT * FROM PKEY WHERE %1 = 1 AND CATEG = 0 ORDER BY BILANCIA,KEYNUM ASC").arg(db::Flag()),
         .record = [](const Row& r) { return Layout217Write().record(r); },
         .element = keyElement(true),
         .mask = 4094,
         .closeGroupAfter = true},
    };
    spec.xmlGroup = QStringLiteral("selfservice_keyboard_layout_configurations");
    spec.box = box217();
    // spec.deferred stays unset, unlike in a one-phase command: Command217 queues the PKEY
    // statements itself once the second phase is through.
    spec.sentTable = QStringLiteral("PKEY");
    return RunBuilderOutcome(spec, sink);
}

}  // namespace

// The result is false on every path, so it does not tell success from failure; a BasicError caught
// here is marked in transfer::BuilderFailed.
bool Command217(transfer::CommandSink& sink)
{
    const BuilderOutcome keys = keyKeyboards(sink);
    if (!keys.ran)
        return false;
    if (settings::setup().RX5Image > 0) {
        try {
            // The images group and the screen layouts go in one piece.
            QString xml = KeyImagesXml();
            xml += ScreenLayoutXml();
            if (!sink.WriteXMLCommand(217, xml))
                return false;
        } catch (const basic::BasicError& e) {
            ShowErrorBox(box217(), e);
            transfer::BuilderFailed = true;
            ui::SetStatusText(3, QString());
            return false;
        }
    }
    // Neither statement tests CATEG, so they cover more than the keys of the first phase. They
    // must follow both phases, because once they have run the rows no longer carry the flags that
    // select them. Both are given the mark from the first phase.
    QueueStatements(sink, 7,
                    {AsSent(QStringLiteral("DELETE FROM PKEY WHERE FLAG = 2"), QStringLiteral("PKEY"), keys.mark),
                     AsSent(QStringLiteral("UPDATE PKEY SET FLAG = 0 WHERE ") + db::FlagChanged(), QStringLiteral("PKEY"),
                            keys.mark)});
    return false;
}

}  // namespace talvero::commands
