#pragma once
#include <QString>
#include <optional>

// The margin-colour class and the two thresholds of one article (GLEAM). Department and article
// are the article window's codes, read as numbers; a text that is none raises error 13.
namespace talvero::masters::articles {

struct Thresholds {
    QString colourClass;  // CODCOL
    QString redYellow;  // MARGI1 as stored
    QString yellowGreen;  // MARGI2 as stored
    bool hasClass = false;  // CODCOL not Null
};

// A threshold as the save values it: the number its text begins with (a point for the decimals).
double ThresholdValue(const QString& text);
// Leaving a threshold field: the text read as a number of the workstation ("12,6"), rounded half
// away from zero; zero and an empty text give the empty text; nullopt for a text that is no number.
std::optional<QString> RoundedThreshold(const QString& text);
// The message of a threshold above 100, empty when both may be saved.
QString ThresholdRefusal(const QString& redYellow, const QString& yellowGreen);

// The first row of the article; nullopt when it has none.
std::optional<Thresholds> LoadThresholds(const QString& department, const QString& article);
bool ThresholdRowExists(const QString& department, const QString& article);
void InsertThresholds(const QString& department, const QString& article, const Thresholds& values);
void UpdateThresholds(const QString& department, const QString& article, const Thresholds& values);
void DeleteThresholds(const QString& department, const QString& article);

// The class's description and whether it takes thresholds (ABILE 1); nullopt when COLORI has no
// such class.
struct ColourClass {
    QString description;
    bool enabled = false;
};
std::optional<ColourClass> FindColourClass(const QString& code);

// The report's selection: the one article, or every row when a code is empty.
QString GleamSelection(const QString& department, const QString& article);

}  // namespace talvero::masters::articles
