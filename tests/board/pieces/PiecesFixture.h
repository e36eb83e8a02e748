#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/board/BlockLayer.h"
#include "PieceTestScene.h"
#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/director/GLView.h"
#include "engine/events/EventListenerCustom.h"

// A running PieceTestScene on a headless 768 x 1280 view (world point (x, y)
// is window pixel (x, 1280 - y)), resources from Resources/, a fresh
// writable folder, a manual clock and a seeded random generator. Touches go
// through the view's entry points; frames are stepped by hand, and `now`
// counts the seconds stepped (events during a frame see its end time). "checkCanPutBlockLayer" is recorded.
class PiecesTest : public ::testing::Test {
protected:
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 1280;
    static constexpr float kFrame = 0.01f;
    static constexpr long kSeed = 20261231;

    void SetUp() override;
    void TearDown() override;

    void down(float x, float y) { send(&engine::GLView::handleTouchesBegin, x, y); }
    void move(float x, float y) { send(&engine::GLView::handleTouchesMove, x, y); }
    void up(float x, float y) { send(&engine::GLView::handleTouchesEnd, x, y); }
    void down(const engine::Vec2& p) { down(p.x, p.y); }
    void move(const engine::Vec2& p) { move(p.x, p.y); }
    void up(const engine::Vec2& p) { up(p.x, p.y); }

    // One frame of kFrame seconds.
    void step();
    // Frames until `seconds` more have passed.
    void run(float seconds);
    // Moves the manual clock on (the pick-up throttle reads it).
    void advanceMs(double ms) { clock.advance(ms); }

    // A piece rebuilt from its shape key and colour, dealt into a slot.
    BlockLayer* dealShape(const std::string& shapeKey, int color, int slot);
    // Where the finger goes down on a piece in its slot.
    static engine::Vec2 grabPoint(int slot);
    // The finger point that puts the piece's offset-(0, 0) cell on the tile's centre.
    engine::Vec2 fingerFor(BlockLayer* piece, const engine::Vec2& tile) const;
    // Picks the piece up from its slot (a second later on the clock than
    // the last pick-up) and moves it so that its offset-(0, 0) cell is over `tile`.
    void pickUpAndMove(int slot, BlockLayer* piece, const engine::Vec2& tile);
    // pickUpAndMove, then the finger is lifted there.
    void drop(int slot, BlockLayer* piece, const engine::Vec2& tile);

    static engine::Vec2 tile(int x, int y) { return engine::Vec2(static_cast<float>(x), static_cast<float>(y)); }
    static std::string savePath();

    engine::ManualClock clock;
    engine::ClockScope clockScope{&clock};
    engine::RefPtr<engine::GLView> view;
    engine::RefPtr<PieceTestScene> scene;
    float now = 0.0f;
    // The times (in `now`) at which "checkCanPutBlockLayer" arrived.
    std::vector<float> checkEvents;
    engine::RefPtr<engine::EventListenerCustom> checkListener;

private:
    void send(void (engine::GLView::*entry)(int, intptr_t[], float[], float[]), float x, float y);
};
