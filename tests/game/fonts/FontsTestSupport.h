#pragma once

#include <string>

// Helpers shared by the text-style tests. The global environment keeps the
// key-value store in a temporary folder, provides an application object,
// drains the autorelease pool after every test and leaves the game's
// resources as the only search path.
namespace fontstest {

// Makes `folder` (under the test data) the first search path, before the
// game's resources (or alone), and has both style singletons read their
// files again.
void useDataFolder(const std::string& folder, bool alone = false);
// Back to the game's resources alone, files read again.
void useGameResources();

} // namespace fontstest
