#pragma once

#include "ConfigDataTemplate.h"
#include "LevelColumns.h"

// Piece-generation levels of A/B team 1, keyed "LevelNNN".
class LevelHighTemplate : public LevelColumns, public ConfigDataTemplate<LevelHighTemplate> {
public:
    static void InitData();
};
