/*
 * Gives the lot tests a prepared shop and short ways to drive the window's load and save. A test
 * usually stores the column titles in row 0, builds an entry on a row, saves it and then reads the
 * tables or the last message box. Entry, settings and report range all use the same department and
 * group 0, so what is saved is found again.
 */
#include "lots/LotEngine.h"

#include "platform/basic/Conversions.h"
#include "state/ReportRange.h"
#include "state/ServiceMode.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "lots/LotLoading.h"
#include "lots/LotSave.h"

namespace talvero::lots::test {

void LotEngineTest::SetUp()
{
    talvero::test::UseUpgradedSchema(shop);
    settings::setup().MaxShortcode = 99;
    reports::RepartoLotti = department;
    reports::GruppoLotti = QStringLiteral("0");
    service::ServiceMode = true;
}

void LotEngineTest::TearDown() { ui.verify(); }

LotEntry LotEngineTest::onDepartment() const
{
    LotEntry entry;
    entry.department = department;
    entry.group = QStringLiteral("0");
    return entry;
}

// Titles go in from index 0, so the first lands in column 1. The assertion ends only this helper
// when it fails; the calling test goes on.
void LotEngineTest::defineColumns(const QStringList& titles)
{
    LotEntry entry = onDepartment();
    entry.row = QStringLiteral("0");
    for (int i = 0; i < titles.size(); ++i)
        entry.columns[i].text = titles[i];
    entry.columns[0].code = QStringLiteral("1");
    int16_t row = 0;
    ASSERT_EQ(SaveData(entry, row, 0), 3);
}

LotEntry LotEngineTest::show(int16_t row)
{
    LotEntry entry = onDepartment();
    entry.row = QString::number(row);
    EXPECT_TRUE(LoadColonne(entry, row));
    EXPECT_TRUE(LoadData(entry, row, 0));
    return entry;
}

// The row is loaded first and the texts are laid over it, so columns beyond the given texts keep
// what was loaded.
LotEntry LotEngineTest::typed(int16_t row, const QStringList& texts, const QString& grams)
{
    LotEntry entry = show(row);
    for (int i = 0; i < texts.size(); ++i)
        entry.columns[i].text = texts[i];
    entry.setTypedWeight(grams);
    entry.manualEntry = true;
    return entry;
}

// The row number comes from the entry's text and is handed over as a local copy; use the overload
// with `row` to see a number the save changes.
int16_t LotEngineTest::save(LotEntry& entry, int16_t typeDel)
{
    int16_t row = int16_t(basic::Val(basic::Variant(entry.row)));
    return save(entry, row, typeDel);
}

int16_t LotEngineTest::save(LotEntry& entry, int16_t& row, int16_t typeDel) { return SaveData(entry, row, typeDel); }

QString LotEngineTest::value(const QString& sql)
{
    const basic::Variant v = shop.scalar(sql);
    return v.isNull() ? QString() : basic::CStr(v);
}

QList<QStringList> LotEngineTest::rows(const QString& sql) { return talvero::test::RawRows(db().handle(), sql); }

void LotEngineTest::exec(const QString& sql) { db().execute(sql); }

// ABORT undoes the refused statement and makes it fail. The trigger's name is fixed, so a database
// can hold one refusal at a time.
void LotEngineTest::refuse(const QString& triggerEvent)
{
    talvero::test::RawExecUnchecked(db().handle(), QStringLiteral("CREATE TRIGGER refuse BEFORE %1 BEGIN SELECT "
                                                                  "RAISE(ABORT, 'rifiutato'); END")
                                                       .arg(triggerEvent));
}

QString LotEngineTest::lastBox()
{
    const auto& boxes = ui->boxes();
    return boxes.empty() ? QString() : boxes.back().text;
}

}  // namespace talvero::lots::test
