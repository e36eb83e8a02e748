#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The intro movie: a black screen while the Java side plays "movie/cg.mp4";
// from the second run after installation it offers a skip button at the
// bottom right. When the video ends, the welcome scene follows behind the
// loading screen.
class CGMovie : public engine::Layer {
public:
    static constexpr const char* VIDEO = "movie/cg.mp4";
    static constexpr const char* SKIP_PICTURE = "button/next.png";
    static constexpr float SKIP_MARGIN = 20;

    // A scene holding a new movie layer (no child when the layer fails).
    static engine::Scene* createScene();
    static CGMovie* create();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void playCGMovie();
    void gotoNextScene();

    // The skip button's full picture path and rectangle; empty and zero on
    // the first run after installation.
    struct SkipButton {
        std::string picture;
        engine::Rect rect;
    };
    static SkipButton skipButton();

protected:
    friend class engine::Creation;
    CGMovie() = default;
};
