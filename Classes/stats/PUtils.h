#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Classes/services/GameEnums.h"
#include "framework/base/YKBase.h"
#include "engine/base/Vec2.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Image;
class Node;
class ParticleSystemQuad;
} // namespace engine
class YKLayerJson;

// The game's static helpers. Each group below is implemented in its own
// PUtils<Group>.cpp; new groups add a section here and a file.
//
// Every member that writes to the key-value store flushes it before it
// returns. Main thread only.
class PUtils {
public:
    PUtils() = delete;

    // ---- Best score, games and per-game statistics (PUtilsStats.cpp) ------
    // "maxScore"; stored only when score is above the stored best.
    static int getGameMaxScore();
    static void saveGameMaxScore(int score);
    // "totalGame": the number of games started.
    static int getGameTimeNumber();
    // Starts a new game's statistics: one more game, the start time now, the
    // per-game counters and the time played at 0, "CompGame" false.
    static void addGameTimeNumber();
    // "startGameTime" = now in epoch seconds, kept as a whole-number double
    // so it holds 64 bits; a negative now is stored as 0. Read: now when unset.
    static void saveGameStartTime();
    static int64_t getGameStartTime();
    // The per-game counters; the save forms add n, saturating at the int range.
    static int getOneGameCleanRowAndColoumNum();
    static void saveOneGameCleanRowAndColoumNum(int n);
    static int getHighTwoCleanNum();
    static void saveHighTwoCleanNum(int n);
    static int getCostTiledNumber();
    static void saveCostTiledNumber(int n);
    // "costInGameTime": seconds of the current game played before the
    // current stretch. Adding a negative stretch (the wall clock went back)
    // adds nothing.
    static int getSavedCostInGameTime();
    static void saveCostInGameTime(int64_t seconds);

    // ---- The end of a game (PUtilsGameEnd.cpp) ----------------------------
    // Reports the game that ends with `score`: the tracking event "levelEnd"
    // (best score, score, seconds played, lines cleared, multiple clears,
    // cells placed) and the attribution events "Played game" and "Final Score".
    static void reportGameEnd(int score);

    // ---- Dates and the retention events (PUtilsDates.cpp) -----------------
    // "intoGameLocalTime" and "installdayFun": the local date as "%Y%m%d";
    // today when unset.
    static void saveLocalTime();
    static std::string getSavedLocalTime();
    static void saveInstallDay();
    // Sends "Day 1 Retained", "Day 3 Retained" or "Day 7 Retained" once each,
    // when today is exactly that many calendar days after the install day.
    static void StatisticsFaceBookDayInfor();

    // ---- Tutorial, theme, team and one-time analytics (PUtilsFlags.cpp) ---
    // True whenever the saved game exists, else the stored flag of the step.
    static bool isNoviceCompleted(int step);
    static void setNoviceCompleted(int step);
    static int getGameTheme();
    static void setGameTheme(GameTheme theme);
    static int getGameABTeam();
    static void setGameABTeam(GameABTeam team);
    // Retention flags "isStatisFaceBook%i" (2 day 1, 4 day 3, 8 day 7); the
    // save form sends the attribution event first.
    static bool isFaceBookHavedStatistics(int i);
    static void saveFaceBookHavedStatistics(const std::string& eventName, int i);
    // Games-played milestone flags "fbDayStatis%i".
    static bool isDayStatisticsHaved(int i);
    static void setDayStatisticsHaved(int i);
    // Once per threshold: when the best score has reached points, sends
    // "Scored <points> points" and sets "fbscorenum%i".
    static void saveGameScoreNumberFB(int points);

    // ---- The saved game file (PUtilsSaveFile.cpp) -------------------------
    // Whether the writable folder holds "map_data.plist".
    static bool isSavedPListData();
    // Removes it when it exists.
    static void deleteSavePList();

    // ---- Value helpers (PUtilsValues.cpp) ---------------------------------
    // The leading decimal number of the text-style row's value; 0 without a
    // row or without digits.
    static int getFontsTemplateInitValue(const std::string& fid);
    // Sums digit × 16^k over the text from its last character (k = 0), an
    // unknown character counting as -1. Wraps modulo 2^32 past 32 bits.
    static int HextoDec(const std::string& text);
    // The value of a hexadecimal digit, or -1.
    static int getIndexOfSigns(char c);
    // The item at index of the text split at the separator characters: its
    // leading decimal number (0 out of range) or the item ("" out of range).
    static int getTemplateIntValue(const std::string& text, int index, const std::string& separator);
    static std::string getTemplateStringValue(const std::string& text, int index, const std::string& separator);
    // The smaller of c and a × b.
    static int getNeedStarNumFromTime(int a, int b, int c);

    // ---- Node effects (PUtilsEffects.cpp) ---------------------------------
    // Tags of the effects that replace a running one of their kind.
    static constexpr int kScalePulseTag = 1012;
    static constexpr int kBounceTag = 1013;
    static constexpr int kWaveTag = 1136;
    static constexpr int kJumpTag = 1137;
    static constexpr int kFloatTag = 1138;
    // Scale pulses around the node's saved scale S (framework nodes only):
    // six 0.15 s steps S x maxScale, S, three times, then a wait of pause,
    // repeated times times.
    static void playNodeScaleAniWithMaxScale(engine::Node* node, int times, float pause, float maxScale);
    static void playNodeScaleAni(engine::Node* node, int times, float pause);
    // Forever: wait delay, then the six steps to S x 1.1 and back.
    static void playNodeScaleAniForever(engine::Node* node, float delay);
    // Forever: the six steps, then wait pause.
    static void playNodeScaleAniForeverFirst(engine::Node* node, float pause);
    // Stops the pulse and puts S back at once.
    static void stopNodeScaleAction(engine::Node* node);
    // Bounces of step seconds per beat (framework nodes only); the duration
    // of the whole bounce in every case.
    static float playItemBounceEffect(engine::Node* node, float step);
    static float playItemBounceEffect(engine::Node* node, int times, float step);
    // Stop every action, then breathe forever around scale 1 or the current scale.
    static void playBubbleEffect(engine::Node* node);
    static void playBubbleEffectWithCurrentScale(engine::Node* node);
    // A wobble of times repetitions (framework nodes only); while one runs,
    // that action and nothing else. Null for other nodes.
    static engine::Action* playNodeWaveEffect(engine::Node* node, int times);
    // Floats up and down forever from the saved position; the second form
    // starts after delay.
    static void playSuspenEffect(engine::Node* node);
    static void playSuspenEffect(engine::Node* node, float delay);
    // times double hops in place; nothing while one runs.
    static void playNodeJumpEffectWithHeight(engine::Node* node, int times, float height);
    static void playNodeJumpEffect(engine::Node* node, int times);
    // Blinks four times forever, hold seconds on and off, pause after the fourth.
    static void playNodeCircleTipForever(engine::Node* node, float pause, float hold, bool withSound);
    static void fadeAndRemoveSelf(engine::Node* node, float delay);
    // Disables the node and shrinks it away upwards; its duration (0.5).
    static float ereasePhotLikeIphone(engine::Node* node);
    static void delayPlayFunc(engine::Node* node, engine::FiniteTimeAction* call, float delay);
    // Framework nodes only: moves in 0.5 s to the world point, enabled is the
    // state during the move; callback (if set) gets the node 0.5 s after the start.
    static void runActionMoveToWithCallBack(engine::Node* node, const engine::Vec2& world,
                                            const std::function<void(engine::Node*)>& callback, bool enabled,
                                            bool stopOthers);
    static void runActionMoveTo(engine::Node* node, const engine::Vec2& world, bool enabled, bool stopOthers);

    // ---- Rewarded video (PUtilsVideo.cpp) ---------------------------------
    // Each request takes the next lock key "video<n>" (the first is "video2"),
    // then shows a message box when there is no network or no video ready,
    // else starts the video. What a finished video rewards is up to the
    // reply's handler.
    static void playGetFreeVideo();
    // The lock key the next request will use.
    static std::string nextFreeVideoLockKey();

    // ---- Particles (PUtilsParticles.cpp) ----------------------------------
    // A self-removing particle system from "particles/<file>" (a leading
    // "particles/" in file is not doubled), following its emitter, added to
    // parent at z; null when the parent is null or the file fails.
    static engine::ParticleSystemQuad* playParticle(const std::string& file, engine::Node* parent,
                                                    const engine::Vec2& position, int z, int tag);
    static engine::ParticleSystemQuad* playParticelFromNodeCenter(const std::string& file, engine::Node* parent, int z,
                                                                  int tag);
    // Shows (starting it when missing) or hides the node's particle child named file.
    static void showParticelFromNodeCenter(bool show, const std::string& file, engine::Node* node, int z);
    // file1, file2, file3 in turn on successive calls.
    static engine::ParticleSystemQuad* playParticleForThreeFile(const std::string& file1, const std::string& file2,
                                                                const std::string& file3, engine::Node* parent,
                                                                const engine::Vec2& position, int z, int tag);
    // Which file playParticleForThreeFile played last: -1 none or the third, 1, 2.
    static int s_prePlayParticleIndex;

    // ---- Touch wiring of layout nodes (PUtilsTouch.cpp) -------------------
    // Framework nodes: no click-move effect, relative moving, swallowed
    // touches, the four hooks, current properties saved.
    static void addListener(engine::Node* node, const YKBase::TouchQuery& touchAble,
                            const YKBase::TouchQuery& willMoveTo, const YKBase::TouchCallback& touchEnded,
                            const YKBase::TouchCallback& click);
    // The layout nodes prefix + i (3 digits) for i in [first, last], each
    // with user tag i.
    static void addListenerWithKey(YKLayerJson* layout, const std::string& prefix, int first, int last,
                                   const YKBase::TouchQuery& touchAble, const YKBase::TouchQuery& willMoveTo,
                                   const YKBase::TouchCallback& touchEnded, const YKBase::TouchCallback& click);
    // The layout sprite named after the node's layout name + "_shadow".
    static void setNodeShadowVisible(YKLayerJson* layout, engine::Node* node, bool visible);
    // Re-parents node at z, placed at the world point, without cleaning it up.
    static void addWJChildToAnotherParent(engine::Node* node, engine::Node* newParent, int z,
                                          const engine::Vec2& world);

    // ---- Geometry in world space (PUtilsGeometry.cpp) ---------------------
    // Boxes are the nodes' axis-aligned world boxes; null nodes never collide.
    static bool isOneCollideWithOne(const engine::Vec2& p1, const engine::Vec2& p2, float radius);
    // byCentres: the box centres, each moved by its offset, within 20 points.
    static bool isOneCollideWithOne(engine::Node* nodeA, engine::Node* nodeB, bool byCentres,
                                    const engine::Vec2& offsetA, const engine::Vec2& offsetB);
    // withBox: against the box of that half size centred on the point.
    static bool isOneCollideWithOne(const engine::Vec2& point, engine::Node* node, bool withBox, float halfWidth,
                                    float halfHeight);
    // nodeB's box moved by (dx, dy) and grown by (dw, dh) against nodeA's box.
    static bool isOneCollideWithOne(engine::Node* nodeA, engine::Node* nodeB, float dx, float dy, float dw, float dh);
    static bool isOneCollideWithOne(const engine::Vec2& point, engine::Node* node, float dx, float dy, float dw,
                                    float dh, bool withBox, float halfWidth, float halfHeight);
    // Distance of the world positions; -1 for a null node.
    static float GetDistance(engine::Node* nodeA, engine::Node* nodeB);
    static bool isOneCollideWithAnotherOne(engine::Node* nodeA, engine::Node* nodeB, float radius);
    // The point of the node's parent space in world space; the node's own
    // position without a parent.
    static engine::Vec2 getPositionInWorldFromPoint(engine::Node* node, const engine::Vec2& point);
    // The node's world position, in target's space when target is set.
    static engine::Vec2 getPositionWorld(engine::Node* target, engine::Node* node);
    // The direction of a - b, in radians and in degrees.
    static float getRadain(const engine::Vec2& a, const engine::Vec2& b);
    static float getDegree(const engine::Vec2& a, const engine::Vec2& b);
    // Outside the image (y counts up from the bottom row), or a pixel whose
    // red, green and blue are each at most 10.
    static bool getPointImageIsTransparent(engine::Image* image, const engine::Vec2& point);
    // Share of every fourth pixel of every fourth row with alpha below 31.
    static float getImgBlankspace(engine::Image* image);
};
