#pragma once
#include "importer/shell/ImporterShop.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Lines of the maker's article files for the importer's tests and benchmarks.
namespace talvero::test {

// A 4PLU-SEQ line: department, article and kind fields, the data padded with blanks to 116.
QString PluSeqLine(int codRep, int codPlu, const char* kind, const QString& data);

// The data of a kind-01 record; each field as it stands in the record.
struct Article01 {
    QString description = QStringLiteral("PROSCIUTTO");
    QString codGm = QStringLiteral("0003");
    QString codPre = QStringLiteral("1");
    QString codIva1 = QStringLiteral("1");
    QString codIva2 = QStringLiteral("2");
    QString prefix = QStringLiteral("7");
    QString margins = QStringLiteral("A005010");
    QString end = QStringLiteral(" ");
    QString data() const;
};

// The data of a kind-02 record.
struct Prices02 {
    QString san = QStringLiteral("0000000012345");
    QString codTara = QStringLiteral("01");
    QString price1 = QStringLiteral("00001250");
    QString price2 = QStringLiteral("00000000");
    QString price3 = QStringLiteral("00000000");
    QString price4 = QStringLiteral("00000000");
    QString qtaLi1 = QStringLiteral("00000000");
    QString qtaLi2 = QStringLiteral("00000000");
    QString price5 = QStringLiteral("00000900");
    QString end = QStringLiteral(" ");
    QString data() const;
};

// Writes the lines, each ended by CR LF, to the file in the shop's folder.
void WritePluSeq(const ShopDatabase& shop, const QString& name, const QStringList& lines);

}  // namespace talvero::test
