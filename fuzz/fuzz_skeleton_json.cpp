// Feeds arbitrary bytes to the skeleton JSON reader with a fixed atlas (no
// files, no GL). What it accepts is posed and played for a few frames on
// every animation, forwards and backwards; what it refuses must say why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

class NoFiles : public engine::FileUtils {
public:
    std::string fullPathForFilename(const std::string&) const override { return ""; }
    engine::Data getDataFromFile(const std::string&) const override { return engine::Data(); }
};

// Two pages separated by a blank line: body, head and head_alt on the first, arm on the second.
// Input can only match attachments to these four region names.
constexpr const char* kAtlas =
    "hero.png\nsize: 64,32\nbody\n  xy: 0, 0\n  size: 32, 32\nhead\n  xy: 32, 0\n  size: 16, 16\n"
    "head_alt\n  xy: 48, 0\n  size: 16, 16\n\nhero2.png\nsize: 32,16\narm\n  xy: 0, 0\n  size: 16, 8\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NoFiles noFiles;
    engine::FileUtils::setDelegate(&noFiles);
    engine::LogCapture quiet;
    using namespace engine::skeleton;
    // Parsed on the first input and kept for later ones. The delegate is set earlier, so the page
    // images are not looked up on disk.
    static std::unique_ptr<Atlas> atlas = Atlas::createFromText(kAtlas, "");
    if (!atlas) std::abort();
    // The loader points into the atlas and the reader at the loader, so each is declared after
    // what it uses and destroyed before it.
    AtlasAttachmentLoader loader(atlas.get());
    SkeletonJson reader(&loader);
    std::unique_ptr<SkeletonData> skeletonData =
        reader.readSkeletonData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!skeletonData) {
        if (reader.getError().empty()) std::abort();
        return 0;
    }
    if (skeletonData->bones.empty()) std::abort();
    Skeleton skeleton(*skeletonData);
    // Puts on each skin in turn; the last one stays on for the animations below.
    for (const auto& skin : skeletonData->skins) skeleton.setSkin(skin->getName());
    AnimationStateData stateData(*skeletonData);
    AnimationState state(stateData);
    int played = 0;
    for (const auto& animation : skeletonData->animations) {
        // At most eight animations are played, which bounds the time spent on one input.
        if (++played > 8) break;
        // Spreads the animations over tracks 0 to 2 and loops the even ones: the first runs once
        // on track 1, the second loops on track 2, the fourth takes over track 1.
        state.setAnimation(played % 3, animation.get(), played % 2 == 0);
        const float steps[] = {0.0f, 0.3f, 1.7f, -0.9f, 40.0f};
        for (float dt : steps) {
            // A negative step is played as a positive delta with a reversed time scale: -0.9
            // becomes update(0.9) at scale -1.
            state.timeScale = dt < 0 ? -1.0f : 1.0f;
            state.update(dt < 0 ? -dt : dt);
            state.apply(skeleton);
            skeleton.updateWorldTransform();
        }
        skeleton.getBounds();
    }
    state.clearTracks();
    return 0;
}
