// Page dots: building the row of dots and moving the selection mark.
#include "YKTrackBar.h"

#include "engine/base/CreateAutoreleased.h"
#include "framework/nodes/YKSprite.h"

// Runs init on a newly constructed bar, so the result already has its centred anchor but no dots
// until both a picture and a count are given.
YKTrackBar* YKTrackBar::create() {
    return engine::createAutoreleased<YKTrackBar>([](YKTrackBar& bar) { return bar.init(); });
}

bool YKTrackBar::init() {
    if (!YKLayer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

// A null name is stored as an empty string. The rebuild leaves no page selected, whatever was
// selected before.
void YKTrackBar::setSpriteFile(const char* dotFile, const char* selectedFile, float scale, float spacing) {
    _dotFile = dotFile ? dotFile : "";
    _selectedFile = selectedFile ? selectedFile : "";
    _scale = scale;
    _spacing = spacing;
    recreateSprites();
}

void YKTrackBar::setCount(int count) {
    if (count <= 0) return;
    _count = count;
    recreateSprites();
    setSelectIndex(0);
}

// Starts from nothing each time: removing the children also drops the old mark, which is not
// retained, so its pointer is cleared at once.
void YKTrackBar::recreateSprites() {
    removeAllChildrenWithCleanup(true);
    _selectedSprite = nullptr;
    _selectedIndex = -1;
    if (_count <= 0 || _dotFile.empty()) return;
    YKSprite* selected = YKSprite::create(_selectedFile.c_str(), true);
    if (!selected) return;
    selected->setScale(_scale);
    selected->setAnchorPoint(engine::Vec2::ZERO);
    selected->setVisible(false);
    addChild(selected, 1, -1);
    _selectedSprite = selected;
    // The pitch comes from the selected picture, so that the mark covers a dot.
    const engine::Size mark = selected->getBoundingBox().size;
    // With 3 dots, a scaled mark 10 wide and spacing 4, the width is 3 * 10 + 2 * 4 = 38 and the
    // dots start at 0, 14 and 28.
    setContentSize(engine::Size(mark.width * _count + (_count - 1) * _spacing, mark.height));
    for (int i = 0; i < _count; ++i) {
        YKSprite* dot = YKSprite::create(_dotFile.c_str(), true);
        if (!dot) continue;
        dot->setScale(_scale);
        dot->setAnchorPoint(engine::Vec2::ZERO);
        dot->setPosition(i * (mark.width + _spacing), 0.0f);
        addChild(dot, 0, i);
    }
}

void YKTrackBar::setSelectIndex(int index) {
    if (index < 0 || index >= _count || !_selectedSprite) return;
    // The old dot is shown before the new one is hidden, so selecting the same index again still
    // ends with it hidden. Index -1 is skipped because it is also the mark's tag.
    if (_selectedIndex >= 0) {
        if (engine::Node* old = getChildByTag(_selectedIndex)) old->setVisible(true);
    }
    engine::Node* dot = getChildByTag(index);
    _selectedSprite->setVisible(true);
    if (dot) {
        _selectedSprite->setPosition(dot->getPosition());
        dot->setVisible(false);
    }
    _selectedIndex = index;
}

YKBase* YKTrackBar::clone(bool, bool) {
    YKTrackBar* copy = create();
    if (!copy) return nullptr;
    copyProperties(this, copy, true);
    copy->_dotFile = _dotFile;
    copy->_selectedFile = _selectedFile;
    copy->_scale = _scale;
    copy->_spacing = _spacing;
    copy->_count = _count;
    // The rebuild reads the fields copied above and resets the selection, so the index is applied
    // last; -1 is ignored there.
    copy->recreateSprites();
    copy->setSelectIndex(_selectedIndex);
    return copy;
}
