#pragma once
#include <QString>
#include <optional>

namespace talvero::texts {

// The one free label text (TETICHE, sent nowhere): the first row is shown, a save writes every
// row (or inserts the first), a delete removes them all.
std::optional<QString> LoadLabelText();  // nullopt: no row (or the error box of DesRep)
bool SaveLabelText(const QString& text);
bool DeleteLabelText();

}  // namespace talvero::texts
