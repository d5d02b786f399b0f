#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "commands/TableCommandParts.h"
#include "records/TableLayouts.h"
#include "db/Database.h"
#include "db/Sql.h"
#include "platform/ui/Ui.h"

namespace talvero::commands {

namespace {

// One layer of a fixed key: the normal layer takes CODREP1/CODPLU1, the shift layer the 2s.
void fixedKeyElement(const Row& r, XmlPiece& x, bool shift)
{
    const QString layer = shift ? QStringLiteral("2") : QStringLiteral("1");
    x.start(QStringLiteral("keyboard_layout_configuration"), QStringLiteral("write"))
        .line(QStringLiteral("<keyboard_type>KeyboardtypeAsIs</keyboard_type>"))
        .child(QStringLiteral("keyboard_no"), Plain(r(QStringLiteral("CODREPARTO"))))
        .child(QStringLiteral("key_no"), Plain(r(QStringLiteral("COD"))))
        .child(QStringLiteral("key_shift_state"), shift ? QStringLiteral("1") : QStringLiteral("0"))
        .line(QStringLiteral("<key_type>PluKey</key_type>"))
        .line(QStringLiteral("<properties>"))
        .line(QStringLiteral("<property>"))
        .line(QStringLiteral("<name>department_no</name>"))
        .child(QStringLiteral("value"), Plain(r(QStringLiteral("CODREP") + layer)))
        .line(QStringLiteral("</property>"))
        .line(QStringLiteral("<property>"))
        .line(QStringLiteral("<name>plu_no</name>"))
        .child(QStringLiteral("value"), Plain(r(QStringLiteral("CODPLU") + layer)))
        .line(QStringLiteral("</property>"))
        .line(QStringLiteral("</properties>"))
        .end(QStringLiteral("keyboard_layout_configuration"));
}

// The function codes of a keyboard's keys by ascending key number.
QString keyCodes(const Row& keyboard, const QString& order)
{
    db::Recordset keys = db::Select(QStringLiteral("SELECT * FROM RKEYDEF WHERE CODREP = ")
                                    + SqlNumber(keyboard(QStringLiteral("CODREP"))) + QStringLiteral(" AND BILANCIA = ")
                                    + SqlNumber(keyboard(QStringLiteral("BILANCIA"))) + order);
    QString codes;
    for (; !keys.eof(); keys.moveNext())
        codes += KeyFunctionCode(keys.field(QStringLiteral("KEYTXT")));
    keys.close();
    return codes;
}

bool keyboardBuilder(transfer::CommandSink& sink, int16_t number, const RecordLayout& layout, const QString& order)
{
    CommandSpec spec;
    spec.number = number;
    spec.passes = {{.select = QStringLiteral("SELECT * FROM RKEY"), .record = [&layout, order](const Row& r) {
                        const QString codes = keyCodes(r, order);
                        return layout.record([&r, &codes](const QString& column) {
                            return column == QLatin1String("KEYS") ? basic::Variant(codes) : r(column);
                        });
                    }}};
    const QString procedure = QStringLiteral("Command") + QString::number(number);
    spec.box = {procedure, common::ErrorBoxForm::QuietError().titled(QStringLiteral("Messaggio di servizio"))};
    return RunBuilder(spec, sink);
}

}  // namespace

bool Command216(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 216;
    spec.passes = {{.select = QStringLiteral("SELECT * FROM FISSI2 ORDER BY CODREPARTO,CODBILANCIA,COD ASC"),
                    .record = [](const Row& r) { return Layout216().record(r); },
                    .element =
                        [](const Row& r, XmlPiece& x) {
                            fixedKeyElement(r, x, false);
                            if (Positive(r(QStringLiteral("CODREP2"))))
                                fixedKeyElement(r, x, true);
                        }}};
    spec.xmlGroup = QStringLiteral("keyboard_layout_configurations");
    spec.box = {QStringLiteral("Command216"), common::ErrorBoxForm::ProcedureError().withBlanksAfterNr(2)};
    return RunBuilder(spec, sink);
}

bool Command233(transfer::CommandSink& sink)
{
    return keyboardBuilder(sink, 233, Layout233(), QStringLiteral(" ORDER BY KEYNUM ASC"));
}

bool Command261(transfer::CommandSink& sink)
{
    return keyboardBuilder(sink, 261, Layout261(), QStringLiteral(" ORDER BY CODREP,BILANCIA,KEYNUM ASC"));
}

}  // namespace talvero::commands
