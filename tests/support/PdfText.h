#pragma once
#include <QString>

namespace talvero::test {

// The text of the newest PDF in `folder` (pdftotext -layout, compatibility forms folded so the
// "fi" ligature reads as two letters), its first page saved as screens/<screen>.png beside the
// test program when a name is given; the PDF is removed. "(nessun PDF)" when there is none.
QString TakePrintedText(const QString& folder, const QString& screen = {});

}  // namespace talvero::test
