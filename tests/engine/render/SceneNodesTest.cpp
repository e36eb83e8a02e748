// Menus (touch handling through the view) and the fade transition's hand-over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/FadeTransition.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Window pixels are y-down: world (x, y) is window (x, 64 - y).
void tap(GLView* view, float x, float y, intptr_t id = 1) {
    intptr_t ids[] = {id};
    // Turns the y-up world height into the view's y-down one: with a frame 64 high, y 2 becomes
    // 62.
    float xs[] = {x}, ys[] = {float(render_test::kFrameH) - y};
    // Begin and end share the id and the place, so the view sees one finger pressed and lifted
    // without moving.
    view->handleTouchesBegin(1, ids, xs, ys);
    view->handleTouchesEnd(1, ids, xs, ys);
}

// Resets the shared director before and after each test, so no scene left by one test can receive
// the touches of another.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = render_test::anyView();
        Director::getInstance()->reset();
    }
    void TearDown() override { Director::getInstance()->reset(); }
    GLView* view = nullptr;
};

// Records its lifecycle hooks into a shared log.
class LoggingScene : public Scene {
public:
    // Built with new instead of a create function, so it calls init() itself. The log is borrowed
    // and must outlive the scene, including hooks that run while the director lets go of it.
    LoggingScene(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) { init(); }
    void onEnter() override {
        // The base hook runs first in each override, so an entry is written once the scene's own
        // work for that step is done.
        Scene::onEnter();
        _log->push_back(_name + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        _log->push_back(_name + ".finished");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        _log->push_back(_name + ".exitStart");
    }
    void onExit() override {
        Scene::onExit();
        _log->push_back(_name + ".exit");
    }
    void cleanup() override {
        Scene::cleanup();
        _log->push_back(_name + ".cleanup");
    }

private:
    std::string _name;
    std::vector<std::string>* _log;
};

} // namespace

TEST_F(MenuTest, ItemUnderTheTouchIsActivatedAndTheTouchSwallowed) {
    RefPtr<Scene> scene = Scene::create();
    int hits = 0;
    MenuItemFont* item = MenuItemFont::create("Go", [&](Ref*) { ++hits; });
    ASSERT_TRUE(item);
    auto* label = dynamic_cast<Label*>(item->getLabel());
    ASSERT_TRUE(label);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 28.f);
    // The nullptr ends the variadic list of items.
    Menu* menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    Director::getInstance()->runWithScene(scene.get());
    // The menu's origin is the window centre, where the item sits.
    tap(view, 32, 32);
    EXPECT_EQ(hits, 1);
    tap(view, 2, 2); // beside the item
    EXPECT_EQ(hits, 1);
    item->setEnabled(false);
    tap(view, 32, 32);
    EXPECT_EQ(hits, 1);
    // With the item enabled again, the disabled menu is the one thing left that can block the next
    // tap.
    item->setEnabled(true);
    menu->setEnabled(false);
    tap(view, 32, 32);
    EXPECT_EQ(hits, 1);
    Director::getInstance()->reset(); // the scenes and items use this test's locals
}

TEST_F(MenuTest, FadeTransitionHandsOverInOrderAndIgnoresTouches) {
    std::vector<std::string> log;
    RefPtr<LoggingScene> a(new LoggingScene("A", &log));
    a->release();
    RefPtr<LoggingScene> b(new LoggingScene("B", &log));
    b->release();
    int hits = 0;
    MenuItemFont* item = MenuItemFont::create("Go", [&](Ref*) { ++hits; });
    b->addChild(Menu::create(item, nullptr));

    Director* director = Director::getInstance();
    director->runWithScene(a.get());
    // Drops the hooks logged while A was started, so the log covers the hand-over alone.
    log.clear();
    FadeTransition* fade = FadeTransition::create(1.0f, b.get());
    ASSERT_TRUE(fade);
    director->replaceScene(fade);
    // A step of zero time lets the director take up the replacement without advancing the fade: B
    // has entered, while A has begun to leave but has not exited.
    director->step(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"A.exitStart", "B.enter"}));
    EXPECT_TRUE(director->getRunningScene()->isTransitionScene());
    tap(view, 32, 32); // ignored while the transition runs
    // 70 steps of 1/60 s make about 1.17 s, enough to run past the one-second fade.
    for (int i = 0; i < 70; ++i) director->step(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), b.get());
    // A exits and is cleaned up before B is told that the transition finished.
    EXPECT_EQ(log, (std::vector<std::string>{"A.exitStart", "B.enter", "A.exit", "A.cleanup", "B.finished"}));
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(hits, 0);
    // The same tap now counts, which shows that the earlier one was held back by the transition
    // and did not just miss the item.
    tap(view, 32, 32);
    EXPECT_EQ(hits, 1);
    Director::getInstance()->reset(); // the scenes and items use this test's locals
}
