#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talvero::test {

// A 4TRC-SEQ record: the row code as given (blanks kept) and up to ten texts.
QByteArray TrcRecord(const QString& code, const QStringList& texts);
// A 4TRB-SEQ record: short code, description, up to ten column codes as given ("00" for the
// rest) and their texts.
QByteArray TrbRecord(const QString& code, const QString& description, const QStringList& codes,
                     const QStringList& texts = {});

}  // namespace talvero::test
