#include "commands/TraceLayouts.h"

#include "commands/LayoutShorthand.h"

namespace talvero::commands {

namespace {

using namespace shorthand;

}  // namespace

QString TextColumn(int c) { return QStringLiteral("TESTO") + QString::number(c); }

const RecordLayout& Layout269Delete()
{
    static const RecordLayout l = make(QStringLiteral("269 delete"), 22, Header(269, kDelete, QStringLiteral("CODREP")),
                                       {Num(17, 6, QStringLiteral("CODPLU"))});
    return l;
}

const RecordLayout& Layout269Write()
{
    static const RecordLayout l = make(QStringLiteral("269 write"), 42, Header(269, kWrite, QStringLiteral("CODREP")),
                                       {Num(17, 6, QStringLiteral("CODPLU")), Num(23, 20, QStringLiteral("TRCDIR"))});
    return l;
}

const RecordLayout& Layout270Text()
{
    static const RecordLayout l = [] {
        QList<FieldSpec> body{Num(17, 2, QStringLiteral("RIGA"))};
        for (int c = 0; c < 10; ++c)
            body.append(Txt(19 + 20 * c, 20, TextColumn(c), true));
        return make(QStringLiteral("270 text"), 218, Header(270, kWrite, QStringLiteral("CODREP")), body);
    }();
    return l;
}

const RecordLayout& Layout287Delete()
{
    static const RecordLayout l = make(QStringLiteral("287 delete"), 19, Header(287, kDelete, QStringLiteral("CODREP")),
                                       {Num(17, 3, QStringLiteral("CODSHS"))});
    return l;
}

const RecordLayout& Layout287Write()
{
    static const RecordLayout l = [] {
        QList<FieldSpec> body{Num(17, 3, QStringLiteral("CODSHS")), Txt(20, 20, QStringLiteral("DESSHS"), true)};
        for (int n = 1; n <= 10; ++n)
            body.append(Num(38 + 2 * n, 2, QStringLiteral("COL") + QString::number(n)));
        body.append({Num(60, 7, QStringLiteral("LIMIT1")), Num(67, 7, QStringLiteral("LIMIT2"))});
        return make(QStringLiteral("287 write"), 73, Header(287, kWrite, QStringLiteral("CODREP")), body);
    }();
    return l;
}

const RecordLayout& Layout288()
{
    static const RecordLayout l = make(QStringLiteral("288"), 29, Header(288, kWrite, QStringLiteral("CODREP")),
                                       {Num(17, 6, QStringLiteral("CODPLU")), Num(23, 3, QStringLiteral("SHCODE")),
                                        Fixed(26, QStringLiteral("filler"), QStringLiteral("0000"))});
    return l;
}

QList<const RecordLayout*> AllTraceLayouts()
{
    return {&Layout269Delete(), &Layout269Write(), &Layout270Text(),
            &Layout287Delete(), &Layout287Write(), &Layout288()};
}

}  // namespace talvero::commands
