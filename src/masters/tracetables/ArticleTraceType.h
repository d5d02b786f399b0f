#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// How an article is traced on the scales: 0 not at all, 1 by a short code of its department (its
// SHCODE row), 2 by direct texts (its PLUTRC row); the type is what the live rows say. A change
// of type marks the other table's row deleted in the same transaction as the save.
namespace talvero::masters::tracetables {

enum class TraceType { None = 0, ShortCode = 1, DirectTexts = 2 };

// 2 with a live PLUTRC row, else 1 with a live SHCODE row, else 0; a failing read gives the
// type found so far.
TraceType FindTrack(const QString& department, const QString& article);
// SHCODE of the article's row, whatever its FLAG; nullopt when it has none.
std::optional<QString> LoadArticleShortCode(const QString& department, const QString& article);

// Type 0: both rows marked deleted.
void SaveNoTrace(const QString& department, const QString& article);
// Type 1: the PLUTRC row marked deleted, the SHCODE row replaced by one with the code (0 when
// empty), the article's group (0 when it is not stored) and FLAG 1.
void SaveShortCodeTrace(const QString& department, const QString& article, const QString& shortCode);
// Type 2: the SHCODE row marked deleted, the PLUTRC row replaced; the entries as stored.
QStringList SaveDirectTextTrace(const QString& department, const QString& article, const QStringList& entries);
void MarkArticleShortCodeDeleted(const QString& department, const QString& article);

// "&Trasmetti": every article's pending short codes (288) and traceability columns (269) in one
// batch run as 288.
void SendArticleTrace();

}  // namespace talvero::masters::tracetables
