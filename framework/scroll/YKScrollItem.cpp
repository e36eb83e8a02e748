// Scroll items, alone or made from picture files.
#include "YKScrollItem.h"

#include "engine/base/CreateAutoreleased.h"
#include "framework/nodes/YKSprite.h"

YKScrollItem* YKScrollItem::create(YKBase* base, float width, float height) {
    // The item stores the bare pointer, so the caller must keep the node alive as long as the item
    // is used.
    if (!base) return nullptr;
    return engine::createAutoreleased<YKScrollItem>(engine::noInit, base, width, height);
}

engine::Vector<YKScrollItem*> YKScrollItem::create(const std::vector<std::string>& files, float x, float y,
                                                   float scale) {
    engine::Vector<YKScrollItem*> items;
    for (size_t i = 0; i < files.size(); ++i) {
        YKSprite* sprite = YKSprite::create(files[i].c_str(), true);
        if (!sprite) continue;
        // The tag is the index in files, not in the result: if the second of three files fails,
        // the items carry tags 0 and 2.
        sprite->setTag(static_cast<int>(i));
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        const engine::Size size = sprite->getContentSize();
        // A 100 by 50 picture at scale 0.5 gives an item of 50 by 25.
        if (YKScrollItem* item = create(sprite, size.width * scale, size.height * scale)) items.pushBack(item);
    }
    return items;
}
