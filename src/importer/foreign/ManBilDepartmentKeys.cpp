/*
 * Answers department lookups from the [MANBIL] section of Impvarno.ini, reading a key on first use
 * and then serving it from caches in the importer state, where -1 marks an entry not yet read. The
 * loader empties the caches, so it must run before the first lookup of a run, and again for
 * changed keys to be seen.
 */
#include "importer/foreign/ManBilDepartmentKeys.h"

#include "common/IniAccess.h"
#include "common/lists/ListQuery.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "state/ImporterState.h"

namespace talvero::importer {

namespace {

QString manbil(const QString& key, const QString& defaultValue)
{
    return common::ReadIni(ImporterFile(QStringLiteral("Impvarno.ini")), QStringLiteral("MANBIL"), key, defaultValue);
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The nearest 16-bit whole number of the text's leading number (0 for none; error 6 out of range).
int16_t leadingNumber(const QString& text) { return basic::CInt(basic::Variant(basic::Val(basic::Variant(text)))); }

ManBilDepartmentCaches& caches() { return Importer().ManBilDepartments; }

}  // namespace

void LoadManBilDepartmentKeys()
{
    // The general value lives in the same struct, so the reset must come before it is read in.
    caches() = ManBilDepartmentCaches{};
    caches().RigheToIng = leadingNumber(manbil(QStringLiteral("RigheToIng"), QStringLiteral("-1")));
}

int16_t ConvBancoOf(int code)
{
    if (code < 0 || code > 99)
        basic::raiseError(basic::err::SubscriptOutOfRange);
    int16_t& cached = caches().ConvBancoCache[size_t(code)];
    if (cached == -1) {
        // Code 7 reads ConvBanco07 with default "07", giving 7; code 0 without a key gives 0 and
        // so department 20.
        const auto value =
            common::lists::CodeNumber(manbil(QStringLiteral("ConvBanco") + twoDigits(code), twoDigits(code)));
        // Raised before the cache is written, so a bad value is not remembered.
        if (!value || *value < INT16_MIN || *value > INT16_MAX)
            basic::raiseError(basic::err::TypeMismatch);
        cached = *value == 0 ? int16_t(20) : int16_t(*value);
    }
    return cached;
}

int16_t RigheToIngOf(int department)
{
    if (department < 1 || department > 20)
        basic::raiseError(basic::err::SubscriptOutOfRange);
    int16_t& cached = caches().RigheToIngCache[size_t(department - 1)];
    if (cached == -1) {
        // With a general value of 3 and no RigheToIng05, department 5 gets 3; with the general key
        // missing too, it gets 0.
        const int16_t general = caches().RigheToIng;
        cached = leadingNumber(
            manbil(QStringLiteral("RigheToIng") + twoDigits(department), QString::number(general == -1 ? 0 : general)));
    }
    return cached;
}

}  // namespace talvero::importer
