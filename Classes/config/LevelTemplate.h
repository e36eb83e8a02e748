#pragma once

#include "ConfigDataTemplate.h"
#include "LevelColumns.h"

// Piece-generation levels of A/B team 0, keyed "LevelNNN".
class LevelTemplate : public LevelColumns, public ConfigDataTemplate<LevelTemplate> {
public:
    static void InitData();
};
