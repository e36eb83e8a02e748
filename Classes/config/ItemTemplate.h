#pragma once

#include <cstdint>
#include <string>

#include "ConfigDataTemplate.h"

// The piece shapes: key "ShapeNNN", its shape group and its map file
// (loaded from "game/tmx/" followed by `tmxFile`).
class ItemTemplate : public ConfigDataTemplate<ItemTemplate> {
public:
    std::string key;
    std::int32_t libId = 0;
    std::string tmxFile;

    static void InitData();
};
