#pragma once

#include <string>

// The columns shared by both piece-generation level tables: texts of
// comma-separated integers. Each weight list is cumulative and has as many
// entries as its id list.
struct LevelColumns {
    std::string key;
    std::string libIds;
    std::string libWeights;
    std::string colors;
    std::string colorWeights;
};
