#pragma once

#include <string>

// The keyed sounds of the pieces ("Common:click", "Common:put", ...), played
// through the game's global sound controller. BlockSound.cpp is the one
// place that reaches the controller.

// Plays `key` now, without loop, its sound row looked up, at `volume`.
void playBlockSound(const std::string& key, float volume);
// Plays `key` with its own row's duration, delay, loop and volume; nothing
// when the sound table has no such key.
void playBlockSoundFromRow(const std::string& key);
