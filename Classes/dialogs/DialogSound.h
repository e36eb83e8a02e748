#pragma once

#include <string>

// The keyed sounds of the game's dialogs ("Common:button"), played through
// the game's global sound controller. DialogSound.cpp is the one place that
// reaches the controller.

// Plays `key` with its own row's duration, delay, loop and volume; nothing
// when the sound table has no such key.
void playDialogSound(const std::string& key);
