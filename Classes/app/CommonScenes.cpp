/*
 * Translates between scene numbers and names, and preloads the shared sounds. The table of known
 * names is consulted first in both directions, and the "P" plus number form covers the rest.
 */
#include "Common.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/YKUtils.h"

// The scene names and the common sounds; the sound controller is GameSound's.

const std::map<int, std::string>& Common::gameNamesMap() {
    static const std::map<int, std::string> names = {
        {1, "P001Welcome"},
        {2, "P002SelectPet"},
        {3, "P003Box2d"},
    };
    return names;
}

std::string Common::getGameName(GameNumber number) {
    const auto& names = gameNamesMap();
    auto it = names.find(number);
    if (it != names.end()) return it->second;
    return YKUtils::stringAddInt("P", number, 3);
}

GameNumber Common::getGameNumber(const std::string& name) {
    for (const auto& [number, known] : gameNamesMap()) {
        if (known == name) return static_cast<GameNumber>(number);
    }
    // Must come before the parse, which starts at the second character and would otherwise read
    // past the terminator.
    if (name.empty()) return static_cast<GameNumber>(0);
    // Base 10 ignores leading zeros: "P012" gives 12, and "P" gives 0. The value is clamped
    // because long can be wider than int.
    const long value = std::strtol(name.c_str() + 1, nullptr, 10);
    if (value > INT_MAX) return static_cast<GameNumber>(INT_MAX);
    if (value < INT_MIN) return static_cast<GameNumber>(INT_MIN);
    return static_cast<GameNumber>(value);
}

void Common::loadCommonEffect() {
    // The keys first: preloading looks rows up in the same table.
    std::vector<std::string> keys;
    for (const SoundTemplate* row : SoundTemplate::Lis("Common")) keys.push_back(row->key);
    for (const std::string& key : keys) sound.preloadOne(key);
}
