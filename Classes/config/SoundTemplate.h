#pragma once

#include <string>

#include "ConfigDataTemplate.h"

// Sound keys and the files they play, interpreted by the sound controller.
class SoundTemplate : public ConfigDataTemplate<SoundTemplate> {
public:
    std::string key;
    std::string files;     // file paths separated by ":"
    std::string playMode;  // "Order", "NoRepetitionRandom" or random
    float duration = 0.0f; // seconds; above 0 stops the sound after it
    float delay = 0.0f;    // seconds
    bool loop = false;
    std::string exclusiveKeys; // keys separated by "," whose playing blocks this one
    float volume = 1.0f;

    static void InitData();

    // Whether the sound table has a row under the key. A key that an earlier
    // Tem() lookup failed to find does not count.
    static bool isSoundKeyConfigured(const std::string& key) { return hasRow(key); }
};
