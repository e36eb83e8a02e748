#pragma once

// What a piece asks of the game scene, which it finds as the parent of its
// own parent. The game scene implements it.
class BlockGameScene {
public:
    virtual ~BlockGameScene() = default;

    // Adds points to the score at once; the count-up starts after `delay` seconds.
    virtual void addGameScore(int points, float delay) = 0;
    // A tutorial piece has cleared its lines.
    virtual void doEventNoviceCompletedCallBack() = 0;
};
