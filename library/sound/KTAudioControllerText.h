#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Text helpers of the sound controller.
namespace kt_audio {

// Appends the pieces of text between single separator characters (any of
// separators): empty pieces count, and the piece after the last separator is
// always appended, so "" gives one empty piece.
void splitPieces(const std::string& text, const std::string& separators, std::vector<std::string>& out);

// The texts up to the first null.
std::vector<std::string> textsUpToNull(std::initializer_list<const char*> texts);

} // namespace kt_audio
