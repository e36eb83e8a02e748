#pragma once

#include <string>
#include <vector>

// Internals shared by the YKUtils groups.
namespace yk_detail {

// n in decimal, zero-padded to w digits when w > 0 (the sign counts as one).
std::string formatNumber(long long n, int w);

// The leading integer of text as atoi reads it, clamped to the int range
// instead of overflowing; 0 when there is none.
int readInt(const char* text);

// Appends folder + "/" + name for every entry of the folder that is not
// hidden, not a folder and whose name ends in suffix, in listing order.
// A folder that cannot be opened appends nothing.
void listFolderFiles(const std::string& folder, const std::string& suffix, std::vector<std::string>& out);

} // namespace yk_detail
