/*
 * Keeps the saved game as a dictionary in memory. Loading fills it from a plist, the setters
 * overwrite single entries, and save writes the whole dictionary at once. Getters and setters
 * build their keys with the same helpers, so both sides agree on the names. Types are checked on
 * reading, not on loading, so one bad entry does not spoil the others.
 */
#include "SavedGameFile.h"

#include "engine/platform/FileUtils.h"

namespace {

std::string pieceKey(int slot) { return "block" + std::to_string(slot); }
std::string pieceColorKey(int slot) { return pieceKey(slot) + "_color"; }

constexpr const char* kScoreKey = "gameScore";
constexpr const char* kNewRecordKey = "isNewRecord";
constexpr const char* kBlockInitTimeKey = "blockInitTime";

} // namespace

std::string SavedGameFile::path() { return SavedGameLocation::path(); }

std::string SavedGameFile::cellKey(int column, int row) {
    // The number after "row_" is the column: column 3, row 7 gives "row_3_col_7". Swapping them
    // would make existing files load with the board mirrored across its diagonal.
    return "row_" + std::to_string(column) + "_col_" + std::to_string(row);
}

SavedGameFile SavedGameFile::fromData(const char* bytes, size_t size) {
    return SavedGameFile(engine::FileUtils::getInstance()->getValueMapFromData(bytes, size));
}

SavedGameFile SavedGameFile::load(const std::string& fullPath) {
    return SavedGameFile(engine::FileUtils::getInstance()->getValueMapFromFile(fullPath));
}

// The pointer refers into the dictionary and must not be kept once that entry or the file object
// is gone.
const engine::Value* SavedGameFile::find(const std::string& key) const {
    const auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

std::optional<int> SavedGameFile::integerAt(const std::string& key) const {
    const engine::Value* value = find(key);
    // Nothing is converted: a string "5" counts as absent, not as 5.
    if (!value || value->getType() != engine::Value::Type::INTEGER) {
        return std::nullopt;
    }
    return value->asInt();
}

ItemColor SavedGameFile::cellColor(int column, int row) const {
    const auto color = integerAt(cellKey(column, row));
    // A stored 7 becomes 0, so callers cannot tell a bad colour from an empty cell.
    return color && isItemColor(*color) ? *color : 0;
}

std::optional<SavedPiece> SavedGameFile::piece(int slot) const {
    const engine::Value* text = find(pieceKey(slot));
    const auto color = integerAt(pieceColorKey(slot));
    if (!text || text->getType() != engine::Value::Type::STRING || !color) {
        return std::nullopt;
    }
    return SavedPiece::parse(text->asString(), *color);
}

int SavedGameFile::score() const { return integerAt(kScoreKey).value_or(0); }

bool SavedGameFile::isNewRecord() const {
    const engine::Value* value = find(kNewRecordKey);
    return value && value->getType() == engine::Value::Type::BOOLEAN && value->asBool();
}

int SavedGameFile::blockInitTime() const { return integerAt(kBlockInitTimeKey).value_or(0); }

void SavedGameFile::setCellColor(int column, int row, ItemColor color) {
    _values[cellKey(column, row)] = engine::Value(color);
}

void SavedGameFile::setPiece(int slot, const SavedPiece& piece) {
    // Text and colour are written as a pair, because piece() returns nothing when either is
    // missing.
    _values[pieceKey(slot)] = engine::Value(piece.describe());
    _values[pieceColorKey(slot)] = engine::Value(piece.color);
}

void SavedGameFile::setScore(int score) { _values[kScoreKey] = engine::Value(score); }

void SavedGameFile::setIsNewRecord(bool isNewRecord) { _values[kNewRecordKey] = engine::Value(isNewRecord); }

void SavedGameFile::setBlockInitTime(int blockInitTime) { _values[kBlockInitTimeKey] = engine::Value(blockInitTime); }

bool SavedGameFile::save(const std::string& fullPath) const {
    // FileUtils writes a temporary file, syncs it and renames it over the old one.
    return !fullPath.empty() && engine::FileUtils::getInstance()->writeValueMapToFile(_values, fullPath);
}
