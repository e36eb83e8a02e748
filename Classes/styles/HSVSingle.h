#pragma once

#include <string>

#include "Classes/services/Singleton.h"

// One tint of the tint file: the entry's "HSV" components.
struct _HSVConfig {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Tints by name from "game/json/hsv.json", a file shaped like the style file.
// The file is read once; every lookup parses it anew. Main thread only.
class HSVSingle : public Singleton<HSVSingle> {
    friend class Singleton<HSVSingle>;

public:
    static constexpr const char* TINT_FILE = "game/json/hsv.json";

    ~HSVSingle() override = default;

    // Reads the tint file again (empty text when it is missing).
    void initFontsCssString();
    // Fills `config` from the entry `name`; false (config untouched) when the
    // file does not parse, has no entry list or no such entry.
    bool getHSVConfig(const std::string& name, _HSVConfig& config) const;

protected:
    HSVSingle();

private:
    std::string _hsvString;
};
