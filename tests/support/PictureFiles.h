#pragma once

#include <string>

#include "engine/base/Color.h"

// Picture files that tests write, of sizes and colours the tests know, in a
// folder of the test process that the file search finds first.
namespace picture_files {

// "yk-<name>-<pid>/" under the system temp folder, made on first use; ends in '/'.
std::string processFolder(const std::string& name);
// Puts the folder first on the file search path (unless it is already) and
// forgets the cached look-ups.
void searchFirst(const std::string& folder);
// Writes a w x h PNG (and its folder): the columns left of split are `left`,
// the others `right`. False when it could not be written.
bool write(const std::string& path, int w, int h, engine::Color4B left, engine::Color4B right, int split);
// Writes a w x h PNG of one colour.
bool write(const std::string& path, int w, int h, engine::Color4B colour);

} // namespace picture_files
