#pragma once

#include "Classes/services/GameEnums.h"
#include "framework/nodes/YKLayer.h"

namespace engine {
class Ref;
}

// A debug menu in a modal dialog: one item per scene number 1 to 20 (in
// four columns of five) that opens that scene when it is registered, and
// "Back" to close the menu.
class TestGameMenu : public YKLayer {
public:
    static constexpr int ITEM_COUNT = 20;
    static constexpr int COLUMNS = 4;

    // Opens the menu over the running scene with the zoom.
    static void show();
    static TestGameMenu* create();

    bool init() override;
    void onMenuItemClick(engine::Ref* item, GameNumber number);
    void onMenuItemBackClick(engine::Ref* item);

protected:
    friend class engine::Creation;
    TestGameMenu() = default;
};
