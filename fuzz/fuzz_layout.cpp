// Feeds arbitrary bytes to the layout readers: the text goes through the
// JSON tree reader and the tree is built into a layout layer of its
// generation (headless: no GL context is needed). A 2.x layer's timeline is
// played on clones, every named animation and the whole timeline; a 1.x
// layer's animations are all played; both frame by frame. The preloader's
// walk over the tree runs too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/layout/YKActionTimeline.h"
#include "framework/layout/YKLayerJson1x.h"
#include "framework/layout/YKLayerJson2x.h"
#include "framework/layout/YKLayerJsonPreload.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"

namespace {

// The readers' layers, made directly so that no file is needed.
class FuzzLayer : public YKLayerJson2x {
public:
    FuzzLayer() = default;
};
class FuzzLayer1x : public YKLayerJson1x {
public:
    FuzzLayer1x() = default;
};

void readOneX(const engine::json::Item* root) {
    engine::RefPtr<FuzzLayer1x> layer = new FuzzLayer1x();
    layer->release(); // the RefPtr holds the only reference
    if (!layer->initFromJson(root, "fuzz.json")) return;
    layer->onEnter(); // actions run only on nodes that are on stage
    layer->playAllAnimation(false);
    for (int i = 0; i < 90; ++i) engine::Director::getInstance()->getActionManager()->update(1.0f / 60);
    layer->stopAllAnimation();
    layer->onExit();
    layer->cleanup();
}

void walkForPreload(const engine::json::Item* root) {
    PreloadJsonResourceInfo result;
    result.request = std::make_unique<PreloadInfo>();
    result.request->jsonFile = "fuzz.json";
    if (YKLayerJson::isJson1x(root)) {
        YKLayerJson1x::parseJsonPreloadRoot(&result, root);
    } else {
        YKLayerJson2x::parseJsonPreloadRoot(&result, root);
    }
}

void playFrames(YKActionTimeline* play, int frames) {
    for (int i = 0; i < frames; ++i) play->step(1.0f / 60);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool searchPaths = [] {
        // Files named by the input resolve against the game's resources only.
        engine::FileUtils::getInstance()->setSearchPaths({YK_RESOURCES_DIR});
        return true;
    }();
    (void)searchPaths;
    engine::json::Tree root = engine::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!root) return 0;
    walkForPreload(root.get());
    if (YKLayerJson::isJson1x(root.get())) {
        readOneX(root.get());
        engine::AutoreleasePool::getInstance()->clear();
        return 0;
    }
    {
        engine::RefPtr<FuzzLayer> layer = new FuzzLayer();
        layer->release(); // the RefPtr holds the only reference
        layer->initFromJson(root.get(), "fuzz.json");
        for (int i = 0; i < layer->getSubNodeCount(); ++i) (void)layer->getSubNode(layer->getSubKeyByIndex(i));
        if (YKActionTimeline* prototype = layer->getActionTimeline()) {
            (void)layer->getAnimationDuration("");
            for (const auto& [name, info] : prototype->getAnimationInfos()) {
                engine::RefPtr<YKActionTimeline> play = prototype->clone();
                play->removeOtherAnimationTimeline(name, true);
                play->startWithTarget(layer.get());
                play->play(name, true);
                playFrames(play.get(), 90);
                (void)layer->getAnimationDuration(name);
            }
            engine::RefPtr<YKActionTimeline> all = prototype->clone();
            all->startWithTarget(layer.get());
            all->gotoFrameAndPlay(0, true);
            playFrames(all.get(), 150);
        }
        // Nested plays run on the action manager, which holds their nodes until cleaned up.
        layer->cleanup();
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
