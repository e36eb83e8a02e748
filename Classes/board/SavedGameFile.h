#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Classes/services/SavedGameLocation.h"
#include "engine/base/Value.h"
#include "ItemColor.h"
#include "SavedPiece.h"

// The saved game "map_data.plist" in the writable folder, as a plist
// dictionary: "row_%i_col_%i" (column, row) → cell colour or 0,
// "block%i" / "block%i_color" (slots 1 to 3) → piece text and colour,
// "gameScore", "isNewRecord", "blockInitTime".
//
// The file is outside input: the getters return only what is valid (values
// of the expected type, colours 1 to 6, pieces naming a known shape) and
// read anything else as absent.
class SavedGameFile {
public:
    static constexpr const char* kFileName = SavedGameLocation::kFileName;
    static constexpr int kFirstSlot = 1;
    static constexpr int kLastSlot = 3;

    // The file's full path in the writable folder; "" without one.
    static std::string path();
    static std::string cellKey(int column, int row);

    // An empty dictionary.
    SavedGameFile() = default;
    // The dictionary of a plist text; empty when the text is no dictionary.
    static SavedGameFile fromData(const char* bytes, size_t size);
    // The dictionary of the file; empty when it is missing or damaged.
    static SavedGameFile load(const std::string& fullPath);

    // The saved colour of a cell, 0 when there is none or it is not 1 to 6.
    ItemColor cellColor(int column, int row) const;
    // The saved piece of slot 1 to 3, when both its keys hold a valid piece.
    std::optional<SavedPiece> piece(int slot) const;
    // 0 / false when absent or not of the saved type.
    int score() const;
    bool isNewRecord() const;
    int blockInitTime() const;

    void setCellColor(int column, int row, ItemColor color);
    void setPiece(int slot, const SavedPiece& piece);
    void setScore(int score);
    void setIsNewRecord(bool isNewRecord);
    void setBlockInitTime(int blockInitTime);

    // Replaces the file only once the new one is complete; false on failure.
    bool save(const std::string& fullPath) const;

    const engine::ValueMap& values() const { return _values; }

private:
    explicit SavedGameFile(engine::ValueMap values) : _values(std::move(values)) {}

    const engine::Value* find(const std::string& key) const;
    std::optional<int> integerAt(const std::string& key) const;

    engine::ValueMap _values;
};
