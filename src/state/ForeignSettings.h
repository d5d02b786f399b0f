#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace talvero::importer {

// The settings and lookup caches the imports of the other firm's files share: the settings reader
// of the running kind loads them before each file (MANBIL, LISTA2 and LISTA5 before 4.0 from
// [MANBIL] and [COMMON]), so whichever loaded last leaves its values.
struct ForeignSettings {
    int32_t DefaultPluNo = 0;  // the template article's PLU number in each department
    QString EANFormat;  // "R,12": the side and length of the EAN cut
    int16_t RigheToDes = -1;  // description lines of every department; -1: not set
    int16_t RigheToIng = -1;  // ingredient lines after them; -1: not set
    int16_t PluTraccSi = 102;  // short-code class of a traced article
    int16_t PluTraccNo = 0;  // and of an untraced one
    QString ReservedTareList;  // [COMMON], trimmed
    QStringList ReservedTares;  // its items split at ",", not trimmed one by one
    QString DecimalSeparator;  // the system's, for the price texts
    QString KeySection = QStringLiteral("MANBIL");  // where ConvBanco<nn> and ConvGruppo<nn> are read

    // [BZ00VA] and [VARBIZ], loaded before each BZ00VARP, BZ00VATE, TASTIPLU, VARBIZPDV and
    // VARBIZTPDV file.
    std::array<int16_t, 2> BncOffSetLen{1, 2};  // offset from 0 and length of the department digits
    std::array<int16_t, 2> PluOffSetLen{3, 3};  // and of the PLU digits in the article number
    int16_t PluLayout = 0;
    int16_t DefaultDateFormat = 0;
    int16_t DefaultDateText = 0;
    int16_t OverWriteToDes = 1;
    QString FileSN;  // the mask file's name in the program folder
    int16_t DefaultSN = 1;
    int16_t HandleFont = 0;
    QString CheckSecondaRigaDescrizione;
    QString SeparatoreRighePlu = QStringLiteral("|");
    QString SeparatoreIngredienti = QStringLiteral("\r\n");
    int16_t VarbizOverWriteToDes = 1;  // [VARBIZ], apart from the [BZ00VA] value

    // -1: not read yet. Department codes 0 to 99, group codes 0 to 19, database departments 1 to
    // 20 (index 0 is department 1).
    std::array<int16_t, 100> ConvBancoCache{};
    std::array<int16_t, 20> ConvGruppoCache{};
    std::array<int16_t, 20> RigheToDesCache{};
    std::array<int16_t, 20> RigheToIngCache{};
    std::array<int16_t, 100> ConvEtinCache{};  // label numbers of label types 0 to 99
    QSet<QString> NoTemplate;  // "<table><department>" whose template row is missing in this file
    // MANBIL: the VAT code of each percentage this file found stored (not those it added: a step
    // of the import rolled back takes its row away).
    QHash<int32_t, QString> VatCodes;
    QString CurrentDepartment;  // the texts the last lookups gave
    QString CurrentGroup;
};

// The MANBIL field presence and text-line flags; a flag record changes them for the records after
// it, each file starts from the defaults.
struct ManBilFlagState {
    static constexpr int kFields = 41;
    std::array<bool, kFields> fields{};  // in the order of the record's flagged fields
    QStringList lines;  // one entry per text line; on when it holds an S of either case
};

}  // namespace talvero::importer
