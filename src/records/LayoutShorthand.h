#pragma once
// Shorthand shared by the files that describe the record layouts.
#include "records/RecordLayout.h"

#include <QList>
#include <QPair>
#include <QString>

namespace talvero::records::shorthand {

using F = QList<FieldSpec>;
inline const QString kWrite = QStringLiteral("0000");
inline const QString kDelete = QStringLiteral("0001");

// A layout of the header fields followed by the body fields.
inline RecordLayout make(const QString& name, int length, QList<FieldSpec> header, const F& body)
{
    header.append(body);
    return RecordLayout(name, length, std::move(header));
}

// Number fields one after the other from first, each as wide as given.
inline F nums(int first, const QList<QPair<int, QString>>& fields)
{
    F out;
    for (const auto& [width, column] : fields) {
        out.append(Num(first, width, column));
        first += width;
    }
    return out;
}

}  // namespace talvero::records::shorthand
