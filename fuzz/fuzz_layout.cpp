// Feeds arbitrary bytes to the 2.x layout reader: the text goes through the
// JSON tree reader, the tree is built into a layout layer (headless: no GL
// context is needed), and the layer's timeline is played on clones, every
// named animation and the whole timeline, frame by frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "YKActionTimeline.h"
#include "YKLayerJson2x.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"

namespace {

// The reader's layer, made directly so that no file is needed.
class FuzzLayer : public YKLayerJson2x {
public:
    FuzzLayer() = default;
};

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
    {
        engine::RefPtr<FuzzLayer> layer = new FuzzLayer();
        layer->release();  // the RefPtr holds the only reference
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
