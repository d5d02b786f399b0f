#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero::texts {

// The receipt texts of the departments (TESTOSCO, sent whole as command 211), without the window.
// The markers are characters of the 8-bit code page: 210 a line break, 211 + n the special
// character at place n of the character sets (CARAT).
inline constexpr int kLineBreakMarker = 210;
inline constexpr int kReceiptTextWidth = 140;

// The character appended by "Carattere speciale" for the entry at `position` (-1: none chosen,
// which gives the line break); nullopt for a position past the code page.
std::optional<QChar> SpecialMarker(int position);
// DESCAR of every character set, in the table's order.
QStringList SpecialCharacters();
// The text a marker button leaves in a box: appended at its end, and only while it fits.
QString AppendMarker(const QString& text, QChar marker);

struct ReceiptTexts {
    QString header;
    QString footer;
};

// Whether the logged-in user may see the department (every one when RepartiUtente is empty).
bool ReceiptDepartmentVisible(const QString& department);
// The stored texts of the department; nullopt when it has no row (department 0 is never loaded).
std::optional<ReceiptTexts> LoadReceiptTexts(const QString& department);
// Inserts or updates by a query for the row; false after the error box of SaveData or ModifyData.
bool SaveReceiptTexts(const QString& department, const ReceiptTexts& texts);
bool DeleteReceiptTexts(const QString& department);

}  // namespace talvero::texts
