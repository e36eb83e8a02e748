/*
 * Builds a scene whose touch callbacks share _dragged: a touch that begins on a square sets it,
 * moves shift that square, and the end or cancellation clears it. While it is null, the marker
 * takes the touches instead. The squares' tags index kNames, and update turns the last square.
 */
#include "DemoScene.h"

#include <cstdio>

#include "engine/actions/TransformActions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/LayerColor.h"

namespace {

constexpr float kSquare = 160.0f;
constexpr float kMarker = 24.0f;
const char* const kNames[] = {"red", "green", "blue", "yellow"};

// A small white sprite, for the touch marker.
engine::Sprite* whiteSprite() {
    // Built on the first call and shared by later ones. The buffer holds 4 x 4 pixels of 4 bytes,
    // all 255: opaque white.
    static engine::Texture2D* texture = [] {
        std::vector<unsigned char> white(4 * 4 * 4, 255);
        auto* t = new engine::Texture2D();
        t->initWithData(white.data(), 4, 4, true);
        return t; // kept for the process
    }();
    return engine::Sprite::createWithTexture(texture);
}

} // namespace

DemoScene* DemoScene::create() {
    auto* scene = new DemoScene();
    // A scene that fails init is deleted directly, before it enters the autorelease pool. A good
    // one is returned autoreleased, so the caller must retain it to keep it.
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool DemoScene::init() {
    if (!Scene::init()) return false;
    auto* director = engine::Director::getInstance();
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Vec2 centre(origin.x + size.width / 2, origin.y + size.height / 2);

    auto* background = engine::LayerGradient::create(engine::Color4B(44, 50, 78, 255), engine::Color4B(16, 18, 30, 255));
    if (!background) return false;
    background->setContentSize(size);
    background->setPosition(origin); // layers are placed by their bottom-left corner
    addChild(background, -1);

    const engine::Color4B colours[] = {{230, 76, 60, 255}, {46, 204, 113, 255}, {52, 152, 219, 255}, {241, 196, 15, 255}};
    for (int i = 0; i < 4; ++i) {
        auto* square = engine::LayerColor::create(colours[i], kSquare, kSquare);
        square->setIgnoreAnchorPointForPosition(false); // placed by its centre, spins about it
        // Bit 0 of i picks the column and i / 2 the row: 0 is top left, 1 top right, 2 bottom
        // left, 3 bottom right. Centres 260 apart leave a gap of 100 between squares 160 wide.
        square->setPosition(centre.x + (i % 2 ? 130.0f : -130.0f), centre.y + (i / 2 ? -130.0f : 130.0f));
        addChild(square, 1);
        _squares.push_back(square);
    }

    _marker = whiteSprite();
    // The texture is 4 pixels wide, so a scale of 24 / 4 = 6 gives the marker its size of 24.
    _marker->setScale(kMarker / 4);
    _marker->setPosition(centre.x, origin.y + size.height * 0.2f);
    addChild(_marker, 2);

    _status = engine::Label::createWithSystemFont("Drag a square", "", 40);
    // The scene works without a label, so each use of _status is guarded.
    if (_status) {
        _status->setPosition(centre.x, origin.y + size.height * 0.85f);
        addChild(_status, 3);
    }

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        ++_touches;
        _dragged = squareAt(touch);
        char text[96];
        if (_dragged) {
            reorderChild(_dragged, 1); // the held square comes to the front
            _dragged->runAction(engine::ScaleTo::create(0.1f, 1.2f));
            std::snprintf(text, sizeof text, "Holding %s", kNames[_dragged->getTag()]);
        } else {
            _marker->setPosition(touch->getLocation());
            std::snprintf(text, sizeof text, "Touch %d at %.0f, %.0f", _touches, touch->getLocation().x,
                          touch->getLocation().y);
        }
        if (_status) _status->setString(text);
        // Claims the touch; without true, the moved and ended callbacks would not be called for
        // it.
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        // Moving by the delta keeps the point where the square was grabbed under the finger,
        // instead of making its centre jump there.
        if (_dragged) _dragged->setPosition(_dragged->getPosition() + touch->getDelta());
        else _marker->setPosition(touch->getLocation());
    };
    // Serves both end and cancellation, so an interrupted touch does not leave a square enlarged
    // and held.
    auto release = [this](engine::Touch*, engine::Event*) {
        if (_dragged) _dragged->runAction(engine::ScaleTo::create(0.1f, 1.0f));
        _dragged = nullptr;
    };
    listener->onTouchEnded = release;
    listener->onTouchCancelled = release;
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // The tags follow the order of colours, which must match kNames for the label to name the
    // right square.
    for (int i = 0; i < 4; ++i) _squares[i]->setTag(i);
    scheduleUpdate();
    return true;
}

void DemoScene::update(float dt) {
    // The speed is 90 degrees a second whatever the frame rate: a frame of 1/60 s turns the square
    // by 1.5 degrees.
    _squares.back()->setRotation(_squares.back()->getRotation() + 90.0f * dt);
}

engine::LayerColor* DemoScene::squareAt(const engine::Touch* touch) const {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    // Goes from the last added square to the first, so the later one wins where boxes overlap.
    // Boxes are upright in the scene's space, hence the converted point, and a turned square also
    // answers in the corners of its box.
    for (auto it = _squares.rbegin(); it != _squares.rend(); ++it) {
        if ((*it)->getBoundingBox().containsPoint(point)) return *it;
    }
    return nullptr;
}
