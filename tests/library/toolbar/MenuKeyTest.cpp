// The menu key tells the Java side, once per debounce time, whatever the
// back-key switch says.
#include "ToolbarFixture.h"

namespace {

TEST_F(ToolbarTest, MenuKeySendsItsRequestOncePerDebounceTime) {
    addToolbar("front", 10);
    addToolbar("behind", 0);
    KTToolbar::setBackKeyEnabled(false);
    menuKey();
    clock.advance(800);
    menuKey();
    EXPECT_EQ(java_side::recorded(), std::vector<std::string>{"void 16 0 "});

    clock.advance(1);
    menuKey();
    EXPECT_EQ(java_side::recorded(), (std::vector<std::string>{"void 16 0 ", "void 16 0 "}));
}

TEST_F(ToolbarTest, MenuKeyIgnoredByAHiddenToolbar) {
    addToolbar("bar")->setVisible(false);
    menuKey();
    EXPECT_TRUE(java_side::recorded().empty());
}

} // namespace
