#pragma once

#include <string>

#include "framework/layout/YKLayerJson2x.h"

// The layout layer of the game's screens: the 2.x reader with text labels
// styled by text ids and named text styles instead of the layout's own text
// properties, label texts that may come from the text-style table, and
// sprite and button pictures switched from the day icon set ("icon_day") to
// the night set ("icon_night") when the stored game theme is the night one.
class YKLayerJsonEx : public YKLayerJson2x {
public:
    // Autoreleased; null when the layout cannot be read.
    static YKLayerJsonEx* create(const std::string& file);

    void readJsonNodeOptionsGeneral(const engine::json::Item* entry, engine::Node* node, int kind) override;
    engine::Node* readJsonNodeOptionsSprite(const engine::json::Item* entry, engine::Node* node) override;
    engine::Node* readJsonNodeOptionsButton(const engine::json::Item* entry, engine::Node* node) override;
    engine::Node* readJsonNodeOptionsLabel(const engine::json::Item* entry, engine::Node* label) override;
    // Whether the text-style table has a row under the text id (adds none).
    virtual bool isFontsTemplateExist(const std::string& fid);

protected:
    friend class engine::Creation;
    YKLayerJsonEx() = default;

private:
    // The picture name for the stored theme; reloads the sprite from it
    // unless the theme is the day one. Empty when nothing was reloaded.
    static std::string applyTheme(YKSprite* sprite);
};
