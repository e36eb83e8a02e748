#pragma once

#include <optional>
#include <string>

#include "ItemColor.h"

// What the saved game keeps of one tray piece: its five saved fields and its
// colour. The fields are saved as the text "%s,%i,%s,%i,%i" of shape key,
// block level, level key, shape group and slot index.
struct SavedPiece {
    std::string shapeKey;
    int blockLevel = 1;
    std::string levelKey;
    int libId = 1;
    int layerIndex = 0;
    ItemColor color = kItemColorFirst;

    // The saved text of the five fields.
    std::string describe() const;

    // The piece saved as `description` with `color`, or nothing when the text
    // is not five fields (the second, fourth and fifth whole numbers), the
    // shape key names no shape of the shape table, or the colour is not 1 to 6.
    static std::optional<SavedPiece> parse(const std::string& description, int color);
};
