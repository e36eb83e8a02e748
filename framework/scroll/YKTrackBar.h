#pragma once

#include <string>

#include "framework/nodes/YKLayer.h"

class YKSprite;

// Page dots: one dot per page in a row, the selected page marked by a second
// picture laid over its dot (which is hidden meanwhile). Dots are children at
// z 0 tagged with their index; the selected-dot sprite is at z 1, tag -1.
class YKTrackBar : public YKLayer {
public:
    // Autoreleased; null when initialisation fails.
    static YKTrackBar* create();
    // Anchored at its centre (the anchor counts for positioning).
    bool init() override;

    // Stores the pictures (copied), the dots' scale and the points between
    // dots, and rebuilds the dots.
    void setSpriteFile(const char* dotFile, const char* selectedFile, float scale, float spacing);
    // Ignored for n <= 0; else rebuilds n dots and selects the first.
    void setCount(int count);
    int getCount() const { return _count; }
    int getSelectedIndex() const { return _selectedIndex; }
    // Ignored outside [0, count) or before the dots are built.
    void setSelectIndex(int index);

    YKBase* clone(bool withTouch, bool plainNodes) override;

protected:
    friend class engine::Creation;
    YKTrackBar() = default;

private:
    void recreateSprites();

    int _selectedIndex = -1;
    int _count = 0;
    std::string _dotFile;
    std::string _selectedFile;
    float _scale = 1.0f;
    float _spacing = 0.0f;
    YKSprite* _selectedSprite = nullptr; // a child, not retained
};
