#pragma once
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace talvero::commands {

// The touch-screen phases of the picture-key command (217): key images put on the FTP server,
// then the screen-layout assignments of the touch keys, per key or laid out over shelf pages.

// Puts one picture of the local picture folder on the FTP server: the name of the server that
// took it, "" when it was refused, "-1" when no server or remote folder was to be had.
using KeyImageUpload = std::function<QString(const QString& fileName)>;
// The upload the images phase uses: fTrasferimentoFTP unless a test sets another (an empty
// function puts it back).
void SetKeyImageUpload(KeyImageUpload upload);

// The images group of the changed touch keys, their pictures uploaded; "" when the phase is
// skipped (no changed touch key, no FTP server).
QString KeyImagesXml();
// The screen-layout assignments group: one item per changed touch key, or the shelf pages when
// the optimisation is on and at most one category changed.
QString ScreenLayoutXml();

// One touch key as the shelf pages read it.
struct TouchKey {
    basic::Variant categ, shelf, disabled, keyrep, keyplu, shorttext, imgname;
};
// The shelf ranges: lowest shelf, highest shelf and presets per page of each of the five
// pseudo-categories (presets per page 0: the range is off).
struct ShelfRanges {
    std::array<int, 5> min{}, max{}, perPage{};
};
// The items of the shelf pages for the enabled touch keys in shelf order (the group's content).
QString PresetPageItems(const QList<TouchKey>& keys, const ShelfRanges& ranges);

// One screen-layout item: "<screen_layout_assignment mode=...>" up to its end tag; each
// property is a name and a value.
QString ScreenItem(const QString& mode, const QString& itemName, const QList<std::pair<QString, QString>>& properties);
// A key item "Category<c>.Preset<n>" with the key's seven properties.
QString KeyItem(const QString& mode, const TouchKey& key, const QString& preset);

}  // namespace talvero::commands
