/*
 * Scans the text once from left to right, copying each piece into the caller's vector.
 */
#include "KTAudioControllerText.h"

namespace kt_audio {

void splitPieces(const std::string& text, const std::string& separators, std::vector<std::string>& out) {
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of(separators, start);
        if (end == std::string::npos) {
            // After a trailing separator start equals the text's length, which substr accepts:
            // "a:" with ":" gives "a" and "".
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> textsUpToNull(std::initializer_list<const char*> texts) {
    std::vector<std::string> out;
    for (const char* text : texts) {
        if (text == nullptr) {
            break;
        }
        out.emplace_back(text);
    }
    return out;
}

} // namespace kt_audio
