// A damaged skeleton or atlas file on disk: the node is not made, one log
// line says why, nothing crashes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/TempDir.h"

namespace {

// Binary mode keeps picture bytes unchanged. A file that cannot be opened gives an empty string,
// not an error.
std::string readResource(const std::string& name) {
    std::ifstream in(std::string(YK_RESOURCES_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(SkeletonDamagedFiles, GiveNoNodeAndOneLogLine) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string json = readResource("skeleton/hero.json");
    const std::string atlas = readResource("skeleton/hero.atlas");
    // The edits below search this text; in an empty one find would return npos and replace would
    // throw.
    ASSERT_FALSE(json.empty());
    // The lengths passed to replace must match the searched text: 10 counts "head_alt" with its
    // quotes, 11 counts "size: 64,32".
    const struct {
        const char* what;
        std::string json, atlas;
    } cases[] = {
        {"cut skeleton", json.substr(0, json.size() / 2), atlas},
        {"skeleton naming a missing region", std::string(json).replace(json.find("\"head_alt\""), 10, "\"nowhere\""),
         atlas},
        {"atlas with a bad size", json, std::string(atlas).replace(atlas.find("size: 64,32"), 11, "size: 64,??")},
        {"empty atlas", json, ""},
    };
    // The pictures are fine: only the named damage is logged.
    dir.write("hero.png", readResource("skeleton/hero.png"));
    dir.write("hero2.png", readResource("skeleton/hero2.png"));
    // The temporary folder is the only search path, so the names below find the damaged copies and
    // not the good resources.
    engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    for (const auto& c : cases) {
        dir.write("hero.json", c.json);
        dir.write("hero.atlas", c.atlas);
        // Made anew for each case and after the files are written, so the count covers one load
        // only.
        engine::LogCapture log;
        EXPECT_EQ(engine::skeleton::SkeletonAnimation::createWithJsonFile("hero.json", "hero.atlas"), nullptr)
            << c.what;
        EXPECT_EQ(log.lines().size(), 1u) << c.what;
    }
}
