/*
 * Plays the intro video over a black layer and then moves on to the welcome scene. Playback is
 * requested only after the enter transition has finished, and the reply leads to the next scene
 * whatever its code or text.
 */
#include "CGMovie.h"

#include "Classes/app/Common.h"
#include "Classes/scenes/Loading.h"
#include "bridge/YKUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

engine::Scene* CGMovie::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (CGMovie* movie = create()) scene->addChild(movie);
    return scene;
}

CGMovie* CGMovie::create() {
    return engine::createAutoreleased<CGMovie>([](CGMovie& movie) { return movie.init(); });
}

bool CGMovie::init() {
    if (!engine::Layer::init()) return false;
    engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    if (!black) return false;
    addChild(black);
    return true;
}

void CGMovie::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    playCGMovie();
}

CGMovie::SkipButton CGMovie::skipButton() {
    SkipButton skip;
    if (YKUtils::isFirstRunAfterInstall()) return skip;
    skip.picture = engine::FileUtils::getInstance()->fullPathForFilename(SKIP_PICTURE);
    // Created only to measure the picture and not added to any node; if it cannot be loaded, the
    // size falls back to zero.
    const engine::Sprite* picture = engine::Sprite::create(SKIP_PICTURE);
    const engine::Size size = picture ? picture->getContentSize() : engine::Size::ZERO;
    // Keeps the margin from the right edge and from y = 0: with a visible width of 720 and a 100
    // by 50 picture, x is 720 - 100 - 20 = 600 and y is 20.
    skip.rect =
        engine::Rect(Common::getVisibleSize().width - size.width - SKIP_MARGIN, SKIP_MARGIN, size.width, size.height);
    return skip;
}

void CGMovie::playCGMovie() {
    const SkipButton skip = skipButton();
    const std::string video = engine::FileUtils::getInstance()->fullPathForFilename(VIDEO);
    // The reply may come after this layer is gone; the next scene does not need it.
    YKUtils::playVideo(
        video.c_str(), [](int, const std::string&) { Loading::gotoScene(kGameNumberWelcome, nullptr); },
        skip.picture.c_str(), skip.rect, engine::Rect::ZERO);
}

void CGMovie::gotoNextScene() { Loading::gotoScene(kGameNumberWelcome, nullptr); }
