#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

#include "YKBridgeTypes.h"

namespace engine {
class Node;
class ParticleSystemQuad;
class Scene;
} // namespace engine

// Screen capture and screenshots.
namespace engine {
class Image;
class RenderTexture;
class Texture2D;
} // namespace engine

// One entry of a Bézier curve file: a point on the path, its incoming
// handle and its outgoing handle.
struct YKBezierEntry {
    engine::Vec2 point;
    engine::Vec2 in;
    engine::Vec2 out;
};

// The game's general helpers, all static. Each group below is implemented in
// its own YKUtils<Group>.cpp; new groups add a section here and a file.
class YKUtils {
public:
    YKUtils() = delete;

    // ---- Start and first run (YKUtilsStart.cpp) ---------------------------
    // Once per process: starts the bridge state, then advances the first-run
    // flags in the key-value store and flushes it. Later calls do nothing.
    static void start();
    // True throughout the first launch after installation.
    static bool isFirstRunAfterInstall();
    // True only before start() of the very first launch.
    static bool isInstallRun();

    // ---- Bridge state and queries (YKUtilsBridgeState.cpp) ----------------
    // Answers a synchronous query to the Java side.
    using QueryHandler = std::function<std::string(int action, const std::string& arg)>;
    // Marks the bridge started; false when it already was.
    static bool startBridge();
    // Forgets that the bridge was started, as at a new launch.
    static void resetBridgeState();
    // Installs who answers queries in place of the Java side (for tests);
    // an empty handler gives the queries back to the Java side.
    static void setQueryHandler(QueryHandler handler);
    // A synchronous query; a null arg is sent as "".
    static std::string callaction_retstr(int action, const char* arg);

    // ---- Time and random (YKUtilsTime.cpp) --------------------------------
    // Wall-clock milliseconds since the epoch (the engine's clock).
    static int64_t millisecond();
    // Local time as "%Y%m%d%H%M%S" and local date as "%Y%m%d".
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();
    // Seeds srand48 with the current time in seconds.
    static void randomize();
    // 0 when n is 0, else lrand48() % n (0 to |n| - 1).
    static int randomInt(int n);

    // ---- Texts (YKUtilsString.cpp) ----------------------------------------
    // Appends the pieces of s between runs of separator characters; a
    // leading separator gives an empty first piece, a trailing one no piece.
    static void split(const std::string& s, const std::string& separators, std::vector<std::string>& out);
    static void split(const char* s, const char* separators, std::vector<std::string>& out);
    // Replaces the first occurrence; false when there is none.
    static bool replace(std::string& s, const std::string& from, const std::string& to);
    static std::string replace(const std::string& s, const std::string& from, const std::string& to);
    // Replaces until no occurrence is left, searching from the start each time.
    static void replaceAll(std::string& s, const std::string& from, const std::string& to);
    static std::string replaceAll(const std::string& s, const std::string& from, const std::string& to);
    static bool startWith(const std::string& s, const std::string& prefix);
    static bool endWith(const std::string& s, const std::string& suffix);
    // Null equals only null.
    static bool equals(const std::string& s, const char* other);
    static bool equals(const char* a, const char* b);
    // Appends n zero-padded to w digits (w 0: unpadded).
    static std::string& stringAddInt(std::string& s, int n, int w);
    static std::string stringAddInt(const char* s, int n, int w);

    // ---- Short formats of layouts and tables (YKUtilsParse.cpp) -----------
    // "{x,y}": the first and last character are dropped; without a comma x
    // and y keep their values.
    static void parsePositionCString(const char* text, float& x, float& y);
    static void parsePositionString(const std::string& text, float& x, float& y);
    // "r|g|b", each part modulo 256; fewer than two '|' give black.
    static engine::Color3B parseColorString(const std::string& text);
    // Appends the comma-separated integers of text.
    static void parseIntString(const std::string& text, std::vector<int>& out);

    // ---- Numbered file names (YKUtilsFileName.cpp) ------------------------
    // count names prefix + (start + i, width w) + ".png"; free with deleteFileList.
    static char** createFileList(const std::string& prefix, int count, int start, int w);
    static void deleteFileList(char** list, int count);
    // prefix + (n, width w) + suffix; a null suffix means ".png".
    static std::string createFileName(const std::string& prefix, int n, int w, const char* suffix = nullptr);
    // prefix + (a, width w) + "-" + (b, width w) + ".png".
    static std::string createFileNameSuffix(const std::string& prefix, int a, int b, int w);

    // ---- Path texts (YKUtilsPath.cpp) -------------------------------------
    // Up to and including the last '/'; "" without one.
    static std::string getFilePath(const std::string& path);
    // After the last '/'; the whole path without one.
    static std::string getFileName(const std::string& path);
    // The number between the last '/' and the last '.' of the name; -1
    // without a folder or without an extension.
    static int getFileNameNo(const std::string& path);
    // Cuts the last occurrence of suffix up to the extension, when it lies
    // in the file name before the extension; otherwise file unchanged.
    static std::string removeFileSuffix(const std::string& file, const std::string& suffix);
    // removeFileSuffix, then suffix + extra before the extension.
    static std::string addFileSuffix(const std::string& file, const std::string& suffix, const std::string& extra);
    static std::string addFileSuffix(const std::string& file, const std::string& suffix, int n);

    // ---- Files and folders (YKUtilsFile.cpp) ------------------------------
    static bool fileExists(const std::string& path);
    // The writable folder, plus sub (created folder by folder, mode 0755),
    // ending in '/'; "" when a folder could not be created.
    static std::string getWritableFolderPath(const char* sub = nullptr);
    static std::string getCachesFolderPath(const char* sub = nullptr);
    // The Java side's temporary folder.
    static std::string getTemporaryFolderPath();
    // The C library's remove: 0 on success.
    static int deleteFile(const std::string& path);
    // Copies the bytes of src to dst (created or truncated); false, and no
    // dst, when src cannot be read.
    static bool copyFile(const std::string& src, const std::string& dst);
    // Appends folder + "/" + name for each file ending in suffix; sortMode
    // 1 sorts the whole list, 2 reverses it.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& suffix,
                               int sortMode);

    // ---- Angles and rectangles (YKUtilsGeometry.cpp) ----------------------
    static float radianToDegree(float x);
    static float degreeToRadian(float x);
    // atan(dy / dx) of a - b; 0 when dy is 0; pi/2 when only dx is 0.
    static float twoPointRadian(const engine::Vec2& a, const engine::Vec2& b);
    // Direction of the vector from b to a in [0, 2pi); equal points give pi.
    static float twoPointRadianNormal(const engine::Vec2& a, const engine::Vec2& b);
    static float twoPointDegreeNormal(const engine::Vec2& a, const engine::Vec2& b);
    // The difference of two angles in degrees, folded into [0, 180].
    static float subDegree(float a, float b);
    // Scales r by f about its centre.
    static void zoomRect(engine::Rect& r, float f);

    // ---- World boxes and the scene graph (YKUtilsNode.cpp) ----------------
    // The node's bounding box in world space.
    static engine::Rect calculateAABBInWorld(engine::Node* node);
    // Grows r to hold the node's world box and returns it.
    static engine::Rect combineAABBInWorld(engine::Rect& r, engine::Node* node);
    // The world box of the first node grown by the others up to the first
    // null; a null first node gives the zero rectangle.
    template <class... Nodes>
    static engine::Rect combineAABBInWorld(engine::Node* first, Nodes... more) {
        return combineAABBInWorldList({first, static_cast<engine::Node*>(more)...});
    }
    // Depth first: a direct child first, then each child's subtree in order.
    static engine::Node* findChildByTag(engine::Node* node, int tag);
    static engine::Node* findChildByNameStartWith(engine::Node* node, const std::string& prefix);
    static engine::Vec2 getNodeToWorldScale(engine::Node* node);
    static float getNodeToWorldRotation(engine::Node* node);
    static engine::Vec2 getNodeToWorldRotationXY(engine::Node* node);
    static bool isVisibleInParent(engine::Node* node);
    // Sets the anchor and moves the node so it stays in place (no rotation).
    static void setNodeAnchorPoint(engine::Node* node, const engine::Vec2& anchor);
    // The same, keeping the place under rotation, scale and skew.
    static void setNodeAnchorPoint2(engine::Node* node, const engine::Vec2& anchor);

    // ---- Particles and scene changes (YKUtilsScene.cpp) --------------------
    // Tells the content rectangle a node shows in its own space, for nodes
    // that have one (those carrying the touch mixin); false for others.
    using ContentRectQuery = std::function<bool(engine::Node* node, engine::Rect& rect)>;
    static void setContentRectQuery(ContentRectQuery query);
    // A particle system from the plist, added to parent with zOrder and the
    // plist as its name, at position or, when atCentre, at the centre of the
    // parent's content; null when the parent is null or the plist fails.
    static engine::ParticleSystemQuad* playParticle(const std::string& plist, engine::Node* parent, int zOrder,
                                                    bool autoRemove, bool atCentre, const engine::Vec2& position,
                                                    float scale, float rotation);
    // Replaces the running scene, through a fade of t seconds when t is not 0.
    static void showScene(engine::Scene* scene, float t);
    // Replaces the running scene with a transition scene.
    static void showScene(engine::Scene* transition);

    // ---- Owned point lists (YKUtilsPoints.cpp) ----------------------------
    using CcpArray = std::vector<engine::Vec2*>;
    static CcpArray* cloneCcpArray(const CcpArray* list);
    static void clearCcpArray(CcpArray* list);
    static void releaseCcpArray(CcpArray* list);

    // ---- Bézier paths (YKUtilsBezier.cpp) ---------------------------------
    // Appends points of the cubic curve evenly spaced in t, about spacing
    // apart along it; the end point is not appended.
    static void getPointVector(std::vector<engine::Vec2>& out, const engine::Vec2& p0, const engine::Vec2& c1,
                               const engine::Vec2& c2, const engine::Vec2& p1, int spacing, int steps);
    // The curves of a Bézier plist, each as its entries in curve order;
    // empty for a missing or damaged file.
    static std::vector<std::vector<YKBezierEntry>> preReadBezierPlist(const std::string& file);
    // One point list per curve of the file.
    static std::vector<std::vector<engine::Vec2>> readBezierPonitsFromPlist(const std::string& file, int spacing,
                                                                            int steps);
    // One action list per curve: a placement at its first entry, then a
    // Bézier move of `duration` seconds to each further entry; `closed` ends
    // each curve back at the file's first entry. Empty for a damaged file.
    static std::vector<engine::Vector<engine::FiniteTimeAction*>> readBezierActionPlist(const std::string& file,
                                                                                        float duration, bool closed);

    // ---- Bridge transport and replies (YKUtilsTransport.cpp, YKUtilsReplies.cpp) ----
    // The three ways of sending a numbered request to the Java side. A null
    // arg is sent as "". Without the Java method the request is dropped.
    static void callaction_void(int action, const char* arg);
    // The answer arrives later through the held callback, which cb replaces
    // (an empty cb clears it); the action becomes the last callback type.
    static void callaction_void_callback(int action, int value, const char* arg, YKActionCallback cb);
    static void clearActionCallback();
    static int getLastActionCallbackType();
    // Acts on the last reply by its action number; true when it was consumed.
    static bool handleActionCallback();
    // Runs fn once after the given seconds (see YKUtilsTimer::delayExecute).
    static void delayExecute(float seconds, std::function<void(float)> fn);
    // True once start() has run (YKUtilsBridgeState.cpp).
    static bool isBridgeStarted();

    // ---- Ads, rewarded videos and the click throttle (YKUtilsAds.cpp, YKUtilsRewarded.cpp, YKUtilsThrottle.cpp)
    // Design coordinates to screen pixels of the GL view and back.
    static int design2RuntimeX(int x, YKAlignment a);
    static int design2RuntimeY(int y, YKAlignment a);
    static int design2RuntimeW(int w);
    static int design2RuntimeH(int h);
    static float runtime2DesignW(int w);
    static float runtime2DesignH(int h);
    // Banner (actions 12, 13, 36, 57, 102). Before start() a banner request
    // is logged and dropped.
    static void showAds(const char* unitId, char type, int x, int y, int w, int h, YKAlignment a,
                        const engine::Vec2& offset);
    static void hideAds();
    static bool isAdsVisible();
    static bool isAdsReallyVisible();
    static int getAdsLastPosY();
    static engine::Size getAdsSize(char type);
    // Interstitials (actions 31, 41, 42, 118); nothing leaves while disabled.
    static void setAdsDisabled(bool disabled);
    static bool isAdsDisabled();
    static void prepareAdsFullScreen(const char* id);
    static void showAdsFullScreen();
    static bool isInterstitialReady(YKChartboostLocation loc);
    static void showChartboost(YKChartboostLocation loc);
    // Paced: shows on every `every`-th call, or when forced or always.
    static void showChartboost(int every, bool force, bool always, YKChartboostLocation loc);
    static void showChartboostOnAppStartup(bool skip, bool force, bool always, int every);
    static void showChartboostOnAppResume(bool force, bool always, int every);
    static void showChartboostOnPlayButton(bool ignored, bool force, bool always, int every);
    // Rewarded videos (actions 51, 52) and what they unlocked in this process.
    struct GetFreeUnlockedInfo {
        bool unlocked;
        int64_t time; // wall-clock ms of the last unlock
    };
    static void playGetFreeRewardVideo(const std::string& lockKey);
    static bool isGetFreeRewardVideoReady(const std::string& lockKey);
    static void setGetFreeRewardIntervalTime(float seconds);
    static std::string getLastRewardVideoLockKey();
    static void setGetFreeUnlocked(const std::string& key, bool unlocked);
    static bool isGetFreeUnlocked(const std::string& key);
    static void clearGetFreeUnlocked();
    // Per-name click throttle: true when more than ms have passed since the
    // last accepted call of that name (or the wall clock went back).
    static bool canClick(const std::string& name, long ms);

    // ---- Platform services over the bridge (YKUtilsMessages.cpp, YKUtilsSharing.cpp,
    //      YKUtilsMoreGames.cpp, YKUtilsDevice.cpp, YKUtilsMedia.cpp) ----
    // Null texts are sent as "". A separator inside a joined value is
    // replaced (see YKBridgeText.h).
    static void showMessageYesNo(const char* msg, int value, YKActionCallback cb);
    static void showMessageYesNo(const char* title, const char* msg, int value, YKActionCallback cb);
    // Clears any held callback.
    static void showMessage(const char* msg);
    static void showMessage(const char* title, const char* msg);
    // The first form sends text as given.
    static void showMessage3Button(const char* text, int value, YKActionCallback cb);
    static void showMessage3Button(const char* title, const char* msg, const char* button1, const char* button2,
                                   const char* button3, int value, YKActionCallback cb);
    static void showAwardDialog(const char* a, const char* b);
    static void showForParentDialog(const char* a, const char* b);
    static void showVerificationDialog(int n);

    static void openURL(const char* url);
    // A null url opens the product page of the build settings.
    static void openBrindleTale(const char* url);
    static void sendEMail(const char* a, const char* b, const char* c, const char* d);
    static void sharePhoto(const char* picturePath, const char* text, const char* appId);
    static void facebookUploadPhoto(const char* picturePath, const char* text, const char* appId);
    static void richSharePhoto(const char* picturePath, const char* text, const char* unused1, const char* unused2);
    // Action 23 when prompt is set, else 22.
    static void callRating(bool prompt, const char* a, const char* b, const char* c, bool flag);
    static void checkRatingOnStartup(const char* a, const char* b, const char* c, bool flag);
    static void firstTimeRating(const char* a, const char* b, const char* c);
    static void promptForRating(const char* a, const char* b, const char* c, bool flag);
    static void setRateClickCallbackEnabled(bool enabled);

    static void showMoreGameButton(int x, int y, int w, int h, const char* a, const char* b, YKAlignment align, char c);
    static void hideMoreGameButton();
    // Before start() the request is logged and dropped.
    static void updateMoreGameData(const char* s, bool flag, const char* appId);
    static void setMoreGameFolder(const char* folder);
    static void showMoreGameDialog(const char* a, const char* b);
    static bool isMoreGameEnabled();
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    static void setMoreGameEventCallbackEnabled();
    static void showOfferwall();
    static bool isOfferwallReady();
    static void checkOfferwallRewardOnStartup();
    static void setChartboostParentControlEnabled();

    static bool backPressed();
    // Asked again while the answer is empty.
    static std::string getDeviceType();
    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    static std::string getPlatformStoreName();
    static int getSystemUptime();
    static std::string getDeviceOSFullname();
    static std::string getTesselBIStyleDeviceType();
    static std::string getLocalizedString(const char* key);
    static void playVibrateEffect();
    static bool isIPhone5();
    static bool isSmallScreen();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();
    static int getDeviceOSVersion() { return 0; }
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static std::string getSystemLanguage() { return "EN"; }
    static void onAppResume(bool resumed) {}

    static void clearAllLocalNotifications();
    static void addLocalNotification(const char* msg, float seconds, bool flag, const char* extra);

    static void showARCamera(int value, const char* s, bool f1, bool f2, bool f3, bool f4, YKActionCallback cb, bool f5,
                             const char* extra);
    static void selectPhotoFromDeviceAlbum(int value, YKActionCallback cb, bool flag);
    static void selectPhotoFromDeviceCamera(int value, YKActionCallback cb, bool flag);
    static void talkingStartRecord(float a, float b, float c, bool flag, float d, int value, YKActionCallback cb);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float a, int value, YKActionCallback cb);
    static void talkingStopPlaying(bool flag);
    // Rectangles in design points; cb hears the end of the video.
    static void playVideo(const char* path, YKActionCallback cb, const char* text, const engine::Rect& a,
                          const engine::Rect& b);

    // Analytics event 43: the name, then "," and each further text up to the
    // first null.
    template <class... Texts>
    static void umengEvent(const char* name, Texts... more) {
        umengEventList(name, {static_cast<const char*>(more)...});
    }
    static void umengEvent0(const char* name);
    static void umengEvent1(const char* name, const char* value);
    static void umengEventList(const char* name, std::initializer_list<const char*> more);

    // ---- Background music (YKUtilsMusic.cpp) ------------------------------
    // Plays the file looped, ignoring the global effects factor, silent while
    // the music mute is on; the old track stops first. The same path, still
    // playing, keeps its track and volume. The audio id, -1 on failure.
    static int playBackgroundMusic(const std::string& path, float volume);
    static void stopBackgroundMusic();
    // The music's own volume, applied at once unless the music mute is on.
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static int getBackgroundMusicId();
    // The music mute, kept under "isBGMusicMute" and read once.
    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);

    // ---- Effect registry (YKUtilsEffectRegistry.cpp) ----------------------
    // Registers and preloads an existing file under a key (duplicates are
    // allowed; lookups take the first); a missing file registers nothing.
    static void addEffect(const std::string& key, const std::string& path);
    // Keyed by getEffectKeyByFileName(path).
    static void addEffect(const std::string& path);
    // Only when that key is not registered yet.
    static void addEffectOnce(const std::string& path);
    // The file name without folder and extension.
    static std::string getEffectKeyByFileName(const std::string& path);
    // The first entry with the key: its index (-1) or its path ("").
    static int getEffectIndexByKey(const std::string& key);
    static std::string getEffectFileNameByKey(const std::string& key);
    // Forget the decoded file; the registry is unchanged.
    static void releaseEffect(const std::string& path);
    static void releaseEffectByKey(const std::string& key);
    // Releases and unregisters every entry whose path is not listed.
    static void clearAllEffectExcept(const std::vector<std::string>& keep);
    // The paths up to the first null; a null first path keeps nothing.
    template <class... Paths>
    static void clearAllEffectExcept(const char* first, Paths... more) {
        clearAllEffectExceptList({first, static_cast<const char*>(more)...});
    }
    // Release and unregister every entry.
    static void clearEffect();
    static void clearAllEffect();

    // ---- Playing effects (YKUtilsEffects.cpp) -----------------------------
    // By key or registry index, under the global factor; -1 when unknown.
    // While the effects mute is on the factor is first set to 0, so the
    // effect (and those after it) plays silently; the Force forms skip that.
    static int playEffect(const std::string& key, bool loop, float volume);
    static int playEffectForce(const std::string& key, bool loop, float volume);
    static int playEffectByIndex(int index, bool loop, float volume);
    static int playEffectForceByIndex(int index, bool loop, float volume);
    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    // Every track but the music.
    static void stopAllEffect();
    static void pauseAllEffect();
    static void resumeAllEffect();
    // Stops every track but the listed ids and the music.
    static void stopAllEffectExcept(const std::vector<int>& ids);
    // The first id and the further ids up to the first 0.
    template <class... Ids>
    static void stopAllEffectExcept(int first, Ids... more) {
        stopAllEffectExceptList({first, static_cast<int>(more)...});
    }
    // State 0 or 1; state 2; any state but -1.
    static bool isEffectPlaying(int id);
    static bool isEffectPaused(int id);
    static bool isEffectPlayingOrPaused(int id);

    // ---- Mutes and game sound (YKUtilsGameSound.cpp) ----------------------
    // The effects mute, kept under "isEffectMute" and read once; setting it
    // sets the factor of every track but the music to 0 or 1.
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);
    // Silences every track, the music too, keeping their own volumes.
    static void pauseGameSound();
    // Brings back what the mutes allow.
    static void resumeGameSound();
    // Pause and resume every track (background and foreground).
    static void pauseSound3x();
    static void resumeSound();
    static void setVolume0ToMute(bool on);
    // For tests: forgets the music, the registry and the cached mutes, as at
    // a new launch (stops the music track).
    static void resetSoundState();

    // ---- Effect fades (YKUtilsEffectFade.cpp) -----------------------------
    // Moves a track's volume linearly from where it is to target over
    // duration seconds, starting after delay; at the end optionally stops it
    // and calls completion. The key cancels it (breakEffectVolumeFade: the
    // volume stays, no completion).
    static std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                             std::function<void()> completion);
    static std::string stopEffectFadeOut(int id, float duration, float delay, std::function<void()> completion);
    static void breakEffectVolumeFade(const std::string& key);

    // ---- Screen capture and the kept screenshot (YKUtilsCapture.cpp, YKUtilsScreenshot.cpp)
    // Renders the node's rectangle (a zero-width one: the visible area) into
    // a picture, in screen pixels with frameSize, keeps it as the screenshot
    // and returns its texture (cached under "_K_YK_SC"); the node is left as
    // it was. Null when nothing could be captured.
    static engine::Texture2D* captureScreen(engine::Node* node, const engine::Rect& rect, bool frameSize);
    static engine::Texture2D* captureScreen(engine::Node* node, bool frameSize);
    // Keeps the render texture's content as the screenshot.
    static engine::Texture2D* captureScreenFromRender(engine::RenderTexture* renderTexture);
    // Keeps the file as the screenshot; null (and nothing kept) when it
    // does not load.
    static engine::Texture2D* captureScreenFromFile(const std::string& path);
    static engine::Texture2D* getLastScreenShotTexture();
    static engine::Image* getLastScreenShotImage();
    static void releaseLastScreenShot();
    // Writes the screenshot to path, dividing the colours by their alpha
    // first when unblendAlpha (the kept image is not changed); true only when
    // the file was written.
    static bool saveLastScreenShot(const std::string& path, bool asRGB, bool unblendAlpha);
    // To the temporary folder as "screenshot.jpg" or ".png"; the path, or ""
    // when nothing was saved (also when the folder is empty or holds "..").
    static std::string saveLastScreenShot(bool jpg, bool unblendAlpha);
    // To the Java side's album folder, named by the album name (without '/')
    // and the local time, then tells the album (actions 17, 34). False, and
    // nothing sent, when the folder is empty or leaves itself through "..",
    // or the save fails.
    static bool saveLastScreenShotToSystemAlbum(const char* albumName, bool jpg, bool unblendAlpha);

    // ---- Screen capture state (read by clipped framework layers) ----------
    // True only while a screen capture renders.
    static inline bool s_isCaptureScreen = false;
    // The running capture works in screen pixels rather than design points.
    static inline bool s_isCaptureScreenFrameSize = false;
    // The captured node's position during the running capture.
    static inline engine::Vec2 s_isCaptureScreenOffset;

private:
    static engine::Rect combineAABBInWorldList(std::initializer_list<engine::Node*> nodes);
    // Helpers of the variadic sound forms (YKUtilsEffectRegistry.cpp, YKUtilsEffects.cpp).
    static void clearAllEffectExceptList(std::initializer_list<const char*> keep);
    static void stopAllEffectExceptList(std::initializer_list<int> ids);
};
