#pragma once

#include <string>

// Where the saved game lives: "map_data.plist" in the writable folder. The
// board reads and writes the file; the statistics only ask whether it exists.
class SavedGameLocation {
public:
    SavedGameLocation() = delete;

    static constexpr const char* kFileName = "map_data.plist";

    // The file's full path in the writable folder; "" without one.
    static std::string path();
};
