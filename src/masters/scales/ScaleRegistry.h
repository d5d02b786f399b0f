#pragma once
#include "masters/frame/MasterTableSpec.h"

#include <QString>

// The scale registry BILANCE: the master table, the scale types and the flags the scales report.
namespace talvero::scales {

const masters::MasterTableSpec& ScalesTable();

// The four equipment flags of SCTYPE as "1"/"0" digits (label printer, pre-packing I, cash
// register, pre-packing II); the empty text for a character the scales do not send.
QString NBMask(const QString& sctype);

// A scale type as the type lookup shows it: the description ("Codice non presente in tabella"
// when the code has no row) and the picture file name, `pictureBefore` when the row has none.
struct ScaleType {
    QString description;
    QString picture;
};
ScaleType FindBil(const QString& code, const QString& pictureBefore = {});

// The file of a type's picture in the folder IMAGE under the program folder. Only a bare file name
// is taken; a name with a folder, "..", or a drive gives the empty text (no picture).
QString ScalePicturePath(const QString& bilimage);

// The reference check before a scale is deleted: true when it may go (no other table names it, or
// the user answered Yes to the question that lists them).
bool ConfirmScaleDelete(const QString& scale);

}  // namespace talvero::scales
