#pragma once
#include <QStringList>
#include <cstdint>

// The choices of the traced departments ("3 - CARNI", "7", "0 - TRACC. GENERALE") and the texts
// of one column of a department's direct texts, for the windows' drop-down lists and pick lists.
namespace talvero::lookups {

// Rows read until the end or until a failure; `failed` says the reading stopped on an error.
struct ListFill {
    QStringList items;
    bool failed = false;
};

// Traced departments (REPARTI.TRACC true) by code, within RepartiUtente when it is not empty,
// then the general-traceability item when RTRC holds rows of department 0. Empty below
// traceability level 2.
ListFill RepTraccItems();
// Traced departments within RepartiUtente (all when it is empty); no level test, no general item.
ListFill RepTraccUtenteItems();
// TESTO of the direct texts of one department column, rows above 0 not deleted (db::FlagLive).
ListFill TestiTxtDirItems(int16_t department, int16_t column);

inline const QString kTraccGenerale = QStringLiteral("0 - TRACC. GENERALE");

}  // namespace talvero::lookups
