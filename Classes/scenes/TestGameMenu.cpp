/*
 * Shows a grid of scene items in a modal dialog and jumps to the chosen scene. show wraps the
 * layer from create in the dialog and adds that to the running scene, so the layer's parent is the
 * dialog, which the "Back" handler relies on.
 */
#include "TestGameMenu.h"

#include "Classes/app/Common.h"
#include "Classes/scenes/Loading.h"
#include "Classes/scenes/PLoader.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Scene.h"
#include "library/dialog/KTModalDialog.h"

namespace {

constexpr float kMenuFontSize = 28;
constexpr float kColumnWidth = 250, kRowHeight = 60;

} // namespace

void TestGameMenu::show() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    TestGameMenu* menu = create();
    if (!running || !menu) return;
    KTModalDialog* dialog = KTModalDialog::create(menu, true);
    if (!dialog) return;
    running->addChild(dialog);
    dialog->show(KTModalDialogAnimationZoom);
}

TestGameMenu* TestGameMenu::create() {
    return engine::createAutoreleased<TestGameMenu>([](TestGameMenu& menu) { return menu.init(); });
}

bool TestGameMenu::init() {
    if (!YKLayer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Equals (height + 300) / 2: a window 960 high gives 630, the height of the first row.
    const float centre = window.height - (window.height - 300) * 0.5f;

    if (engine::Label* title = engine::Label::createWithSystemFont("Test Menu", "", kMenuFontSize)) {
        title->setPosition(window.width * 0.5f, centre + 100);
        addChild(title);
    }
    engine::Menu* menu = engine::Menu::create();
    if (!menu) return false;
    // Follows the row being filled, so that "Back" ends up 100 below the last one.
    float lastY = centre;
    for (int i = 1; i <= ITEM_COUNT; ++i) {
        const auto number = static_cast<GameNumber>(i);
        // The number is captured by value, so each item keeps its own.
        engine::MenuItemFont* item = engine::MenuItemFont::create(
            Common::getGameName(number), [this, number](engine::Ref* sender) { onMenuItemClick(sender, number); });
        if (!item) return false;
        lastY = centre - static_cast<float>((i - 1) / COLUMNS) * kRowHeight;
        // The 1000 is four columns of 250, and 125 is half a column, which centres the grid. Item
        // 6 has column 1 and row 1: in a window 1200 wide its x is 100 + 125 + 250 = 475, one row
        // height below the first row.
        item->setPosition((window.width - 1000) * 0.5f + 125 + static_cast<float>((i - 1) % COLUMNS) * kColumnWidth,
                          lastY);
        menu->addChild(item);
    }
    engine::MenuItemFont* back =
        engine::MenuItemFont::create("Back", [this](engine::Ref* sender) { onMenuItemBackClick(sender); });
    if (!back) return false;
    back->setPosition(window.width * 0.5f, lastY - 100);
    menu->addChild(back);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu);
    return true;
}

void TestGameMenu::onMenuItemClick(engine::Ref*, GameNumber number) {
    // A number without a registered loader is ignored.
    if (PLoader::getLoader(number)) Loading::gotoScene(number, nullptr);
}

void TestGameMenu::onMenuItemBackClick(engine::Ref*) {
    // Does nothing when the layer is not directly inside a modal dialog.
    if (auto* dialog = dynamic_cast<KTModalDialog*>(getParent())) dialog->close(KTModalDialog::CLOSE_AS_OPENED);
}
