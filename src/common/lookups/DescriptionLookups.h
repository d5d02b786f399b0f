#pragma once
#include <QString>
#include <cstdint>

// The description of a code of a master table, shown beside the code field. Each lookup reads one
// row by its key and gives one field; when the row is missing or anything fails it gives the empty
// text or 0 and shows nothing, except a database held by another station, which raises the busy
// error (lookups::lookup). Codes typed as text ("number text") that are no whole number give
// the empty result without a statement.
namespace talvero::lookups {

// Departments: the empty text for a department outside RepartiUtente. quote != 0 doubles apostrophes.
QString GetDesRep(const QString& department, int16_t quote);
int16_t GetEanSco(int32_t department);
QString GetDsGroup(int16_t group);
QString GetDesMer(const QString& number);
QString GetDesTara(int16_t department, int16_t tare);
QString GetDesGM(const QString& department, const QString& group, int16_t quote);
QString GetDesEan(const QString& department, const QString& layout);
QString GetDesTDesc(int16_t department, const QString& text);

// Articles.
QString GetSanPlu(const QString& department, const QString& article);
QString GetCodGMPluText(const QString& department, const QString& article);
QString GetDesPlu(int32_t department, int32_t article);
QString GetDesPluSql(int16_t department, int32_t article);  // apostrophes doubled for SQL
int32_t GetPrezzoCent(int16_t department, int32_t article);

// Scales, operators, keyboards and keys.
QString GetDesBil(int16_t scale);
QString GetDesOpe(int16_t oper);
QString GetDesKeyboard(int16_t keyboard);
QString GetDesKeyFunction(int16_t functionValue);  // folded into its family first
QString GetDesKeyType(const QString& keyType);
int32_t GetFValueKeyType(const QString& keyType);

// Texts, VAT and code tables.
QString GetDesCom(const QString& code);
QString GetDesDateTxt(const QString& code);
QString GetCaratText(const QString& code);
float GetPerIva(const QString& vatCode);
QString GetDesPre(const QString& priceType);
QString GetDesTes(const QString& outputType);

// The family value a key function value is looked up by in KEYTYPE.FVALUE.
int16_t FoldKeyFunction(int16_t value);

}  // namespace talvero::lookups
