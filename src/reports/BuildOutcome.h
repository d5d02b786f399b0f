#pragma once
#include <QString>
#include <cstdint>
#include <exception>

namespace talvero::reports {

// The error text of the last sales work-table build that failed ("" before any failure).
QString LastBuildError();
// Keeps a failed build's error for LastBuildError().
void NoteBuildError(const std::exception& error);
// Tells the user the last failed build: "Impossibile preparare il rapporto: " and its error.
void SayBuildFailed();

// The part of a whole in percent; 0 over a whole of 0.
double Share(double part, double whole);

// The whole number a range or hour field holds; else the build's error names the field.
int64_t NumberOfField(const QString& text, const QString& caption);

}  // namespace talvero::reports
