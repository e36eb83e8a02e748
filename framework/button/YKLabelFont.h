#pragma once

#include "engine/nodes/FontFreeType.h"
#include "engine/nodes/Label.h"

// Sets a label's system font size. An empty engine label has no font yet
// and ignores a system font size, so it first takes the system font.
inline void ykSetLabelSystemFontSize(engine::Label* label, float size) {
    if (!label) return;
    if (label->getTTFConfig().fontFilePath.empty()) {
        engine::TTFConfig config = label->getTTFConfig();
        config.fontFilePath = engine::FontFreeType::SYSTEM_FONT_PATH;
        config.fontSize = size;
        label->setTTFConfig(config);
        return;
    }
    label->setSystemFontSize(size);
}
