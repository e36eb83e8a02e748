#pragma once

#include <cstdint>
#include <string>

#include "ConfigDataTemplate.h"

// Text-style and value rows addressed by text id ("fid_…").
class FontsTemplate : public ConfigDataTemplate<FontsTemplate> {
public:
    std::string key;
    std::int32_t useLayoutFontSize = -1; // 1 keeps a layout label's own font size
    std::string cssStyle;                // a style of the style file, or empty
    bool useValueAsText = false;         // `value` becomes the label's text
    std::string value;

    static void InitData();
};
