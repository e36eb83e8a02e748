/*
 * Holds the screenshot in two function-local statics, created on first use; keeping one form
 * empties the other.
 */
#include "YKScreenShotStore.h"

#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"

namespace {

engine::RefPtr<engine::Image>& image() {
    static engine::RefPtr<engine::Image> kept;
    return kept;
}

std::string& path() {
    static std::string kept;
    return kept;
}

} // namespace

namespace yk_screenshot {

engine::Image* keptImage() { return image().get(); }

const std::string& keptPath() { return path(); }

void keepImage(engine::Image* kept) {
    // Drops the reference to the previous image, so a pointer obtained earlier from keptImage()
    // may no longer be valid.
    image() = kept;
    path().clear();
}

void keepPath(const std::string& kept) {
    image().reset();
    path() = kept;
}

void forget() {
    image().reset();
    path().clear();
}

} // namespace yk_screenshot
