#pragma once
#include "support/RawRows.h"
#include "transfer/TransferFixture.h"

#include <QList>
#include <QStringList>

namespace talvero::test {

// The upgraded shop database (PKEY, RKEY, KEYTYPE ...), a work folder and a scripted ui, with
// department 3 "SALUMI" and its articles 10 and 20.
class KeysTest : public TransferTest {
protected:
    KeysTest();
    QList<QStringList> rows(const QString& sql);
    QString box(size_t n) { return ui->boxes().at(n).text; }
};

}  // namespace talvero::test
