#include "SoundFixture.h"

#include "engine/base/Log.h"

namespace {

class EffectRegistry : public SoundFixture {
protected:
    int uncacheCount(const std::string& path) const {
        int n = 0;
        for (const auto& op : audio->ops()) {
            n += op.op == "uncache" && op.path == path;
        }
        return n;
    }
};

TEST(EffectKey, IsTheFileNameWithoutFolderAndExtension) {
    const struct {
        const char* path;
        const char* key;
    } cases[] = {
        {"sound/game/click.mp3", "click"},
        {"click", "click"},
        {"click.wav", "click"},
        {"a.b/click", "click"}, // the last dot lies in a folder name
        {"sound/click.tar.gz", "click.tar"},
        {"sound/", ""},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(YKUtils::getEffectKeyByFileName(c.path), c.key) << c.path;
    }
}

TEST_F(EffectRegistry, AddsExistingFilesAndPreloadsThem) {
    const std::string click = soundFile("click.mp3");
    YKUtils::addEffect(click);
    YKUtils::addEffect("tap", click);
    EXPECT_EQ(YKUtils::getEffectIndexByKey("click"), 0);
    EXPECT_EQ(YKUtils::getEffectIndexByKey("tap"), 1);
    EXPECT_EQ(YKUtils::getEffectFileNameByKey("tap"), click);
    ASSERT_FALSE(audio->ops().empty());
    EXPECT_EQ(audio->ops()[0].op, "preload");
    EXPECT_EQ(YKUtils::getEffectIndexByKey("none"), -1);
    EXPECT_EQ(YKUtils::getEffectFileNameByKey("none"), "");
}

TEST_F(EffectRegistry, MissingFileIsLoggedAndNotRegistered) {
    engine::LogCapture log;
    const std::string missing = folder + "missing.mp3";
    YKUtils::addEffect(missing);
    EXPECT_EQ(log.count("WARNING addEffect: Not found sound file: " + missing), 1u);
    EXPECT_EQ(YKUtils::getEffectIndexByKey("missing"), -1);
    EXPECT_EQ(YKUtils::playEffect("missing", false, 1.0f), -1);
}

TEST_F(EffectRegistry, DuplicatesAreKeptAndOnceChecksTheKey) {
    const std::string click = soundFile("click.mp3");
    const std::string other = soundFile("other.mp3");
    YKUtils::addEffect(click);
    YKUtils::addEffect("click", other);
    EXPECT_EQ(YKUtils::getEffectFileNameByKey("click"), click); // the first match
    YKUtils::addEffectOnce(click);
    YKUtils::clearAllEffectExcept(std::vector<std::string>{other});
    EXPECT_EQ(YKUtils::getEffectFileNameByKey("click"), other);
    YKUtils::addEffectOnce(click);
    EXPECT_EQ(YKUtils::getEffectFileNameByKey("click"), other);
}

TEST_F(EffectRegistry, ClearingKeepsListedPathsInOrder) {
    const std::string a = soundFile("a.mp3"), b = soundFile("b.mp3"), c = soundFile("c.mp3");
    for (const auto& p : {a, b, c}) {
        YKUtils::addEffect(p);
    }
    audio->clearOps();
    YKUtils::clearAllEffectExcept(c.c_str(), a.c_str(), nullptr, b.c_str());
    EXPECT_EQ(YKUtils::getEffectIndexByKey("a"), 0);
    EXPECT_EQ(YKUtils::getEffectIndexByKey("c"), 1);
    EXPECT_EQ(YKUtils::getEffectIndexByKey("b"), -1); // after the null: not kept
    EXPECT_EQ(uncacheCount(b), 1);
    EXPECT_EQ(uncacheCount(a), 0);
}

TEST_F(EffectRegistry, ClearingWithNothingKeptEmptiesTheRegistry) {
    const std::string a = soundFile("a.mp3"), b = soundFile("b.mp3");
    const auto refill = [&] {
        YKUtils::addEffect(a);
        YKUtils::addEffect(b);
    };
    const std::function<void()> clears[] = {
        [] { YKUtils::clearAllEffectExcept(std::vector<std::string>()); },
        [] { YKUtils::clearAllEffectExcept(nullptr, "ignored"); },
        [] { YKUtils::clearEffect(); },
        [] { YKUtils::clearAllEffect(); },
    };
    for (const auto& clear : clears) {
        refill();
        audio->clearOps();
        clear();
        EXPECT_EQ(YKUtils::getEffectIndexByKey("a"), -1);
        EXPECT_EQ(YKUtils::getEffectIndexByKey("b"), -1);
        EXPECT_EQ(uncacheCount(a) + uncacheCount(b), 2);
    }
}

TEST_F(EffectRegistry, ReleaseUncachesButKeepsTheEntry) {
    const std::string a = soundFile("a.mp3");
    YKUtils::addEffect(a);
    const int id = YKUtils::playEffect("a", true, 1.0f);
    YKUtils::releaseEffectByKey("a");
    YKUtils::releaseEffectByKey("unknown");
    EXPECT_EQ(uncacheCount(a), 1);
    EXPECT_EQ(engine::AudioEngine::getState(id), engine::AudioEngine::ERROR);
    EXPECT_EQ(YKUtils::getEffectIndexByKey("a"), 0);
    YKUtils::releaseEffect(a);
    EXPECT_EQ(uncacheCount(a), 2);
}

} // namespace
