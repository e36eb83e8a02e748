/*
 * Converts a tray piece to one comma-separated text and back. The colour is not part of the text
 * and travels beside it. Parsing splits the text, checks each part that can be checked, and only
 * then fills a piece, so callers never get a half-read one.
 */
#include "SavedPiece.h"

#include <charconv>
#include <vector>

#include "Classes/config/ItemTemplate.h"

namespace {

std::vector<std::string> splitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // For the last field comma is npos, and substr cuts the oversized length at the end of the
        // text. Empty fields are kept: "a,,b" gives three.
        fields.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

// The whole text as a decimal int; nothing for "", "1x", " 1" or overflow.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string SavedPiece::describe() const {
    // Nothing is escaped, so a comma inside a key would give parse more than five fields and the
    // piece would be rejected.
    return shapeKey + "," + std::to_string(blockLevel) + "," + levelKey + "," + std::to_string(libId) + "," +
           std::to_string(layerIndex);
}

std::optional<SavedPiece> SavedPiece::parse(const std::string& description, int color) {
    const std::vector<std::string> fields = splitFields(description);
    if (fields.size() != 5 || !isItemColor(color)) {
        return std::nullopt;
    }
    const auto blockLevel = wholeNumber(fields[1]);
    const auto libId = wholeNumber(fields[3]);
    const auto layerIndex = wholeNumber(fields[4]);
    // hasRow, unlike Tem, leaves no empty entry behind for an unknown key.
    if (!blockLevel || !libId || !layerIndex || !ItemTemplate::hasRow(fields[0])) {
        return std::nullopt;
    }
    SavedPiece piece;
    piece.shapeKey = fields[0];
    piece.blockLevel = *blockLevel;
    piece.levelKey = fields[2];
    piece.libId = *libId;
    piece.layerIndex = *layerIndex;
    piece.color = color;
    return piece;
}
