#pragma once

#include <string>
#include <vector>

namespace engine {

// Decodes standard base64 into out, skipping white space and '=' padding.
// False (out partly filled) when the text holds any other character.
bool base64Decode(const std::string& in, std::vector<unsigned char>& out);

} // namespace engine
