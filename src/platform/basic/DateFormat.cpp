#include "platform/basic/Format.h"
#include "platform/basic/FormatPattern.h"
#include "platform/basic/Regional.h"

namespace talvero::basic {

namespace {

const QStringList& monthNames()
{
    static const QStringList names{QStringLiteral("gennaio"), QStringLiteral("febbraio"), QStringLiteral("marzo"),
                                   QStringLiteral("aprile"),  QStringLiteral("maggio"),   QStringLiteral("giugno"),
                                   QStringLiteral("luglio"),  QStringLiteral("agosto"),   QStringLiteral("settembre"),
                                   QStringLiteral("ottobre"), QStringLiteral("novembre"), QStringLiteral("dicembre")};
    return names;
}

const QStringList& dayNames()  // Monday first, as QDate::dayOfWeek counts
{
    static const QStringList names{QStringLiteral("lunedì"),  QStringLiteral("martedì"), QStringLiteral("mercoledì"),
                                   QStringLiteral("giovedì"), QStringLiteral("venerdì"), QStringLiteral("sabato"),
                                   QStringLiteral("domenica")};
    return names;
}

QString padded(int value, qsizetype width) { return QString::number(value).rightJustified(width, u'0'); }

QString named(const QString& name, qsizetype run) { return run >= 4 ? name : name.left(3); }

}  // namespace

std::optional<QString> formatDate(const QDateTime& value, const QString& patternText)
{
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool afterHour = false;  // an "m" right after an hour means minutes
    for (qsizetype i = 0; i < patternText.size();) {
        if (pattern::readLiteral(patternText, i, out))
            continue;
        const QChar c = patternText[i].toLower();
        qsizetype run = 1;
        while (i + run < patternText.size() && patternText[i + run].toLower() == c)
            ++run;
        i += run;
        switch (c.unicode()) {
        case u'd':
            if (run > 4)
                return std::nullopt;
            out += run >= 3 ? named(dayNames()[d.dayOfWeek() - 1], run) : padded(d.day(), run);
            break;
        case u'm':
            if (afterHour && run <= 2)
                out += padded(t.minute(), run);
            else if (run <= 4)
                out += run >= 3 ? named(monthNames()[d.month() - 1], run) : padded(d.month(), run);
            else
                return std::nullopt;
            break;
        case u'y':
            if (run == 1)
                out += QString::number(d.dayOfYear());
            else
                out += run >= 4 ? padded(d.year(), 4) : padded(d.year() % 100, 2);
            break;
        case u'h': out += padded(t.hour(), qMin<qsizetype>(run, 2)); break;
        case u'n': out += padded(t.minute(), qMin<qsizetype>(run, 2)); break;
        case u's': out += padded(t.second(), qMin<qsizetype>(run, 2)); break;
        case u'/': out += QString(run, regional::DateSeparator); break;
        case u':': out += QString(run, regional::TimeSeparator); break;
        default:
            if (c.isLetter())
                return std::nullopt;
            out += patternText.mid(i - run, run);
            continue;  // punctuation keeps an hour's hold on a following "m"
        }
        if (c != u'/' && c != u':')
            afterHour = c == u'h';
    }
    return out;
}

}  // namespace talvero::basic
