/*
 * Turns button clicks and the back and menu keys into calls on the callbacks a toolbar stores. A
 * click on a button made by addButton ends in onMenuButtonClick, which first switches the sound
 * for the music tag and then passes the click on. An accepted back key press takes the same path
 * through its target button, with a null event, and then runs the back-key callback. The times of
 * the last accepted presses are static, so a press taken by one toolbar is ignored by the next one
 * that hears it.
 */
#include "KTToolbar.h"

#include "framework/button/YKButton.h"
#include "bridge/YKUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"

namespace {

const char* const kDefaultMusicOnFile = "button/music_def_on.png";
const char* const kDefaultMusicOffFile = "button/music_def_off.png";

// Whether a key press at now is far enough from the last accepted one; a
// wall clock that went back counts as time elapsed, so the key never locks.
bool debounceElapsed(int64_t now, int64_t last) {
    // With last = 1000, a press at 1800 gives 800 and is refused, while one at 1801 passes. A
    // press at 900 gives -100 and passes too.
    const int64_t diff = now - last;
    return diff > KTToolbar::KEY_DEBOUNCE_MS || diff < 0;
}

} // namespace

KTToolbar* KTToolbar::create(const ClickCallback& onClick) {
    return engine::createAutoreleased<KTToolbar>([&](KTToolbar& toolbar) { return toolbar.init(onClick); });
}

KTToolbar* KTToolbar::createBackKey(const BackKeyCallback& onBackKey) {
    KTToolbar* toolbar = create(ClickCallback());
    if (toolbar) toolbar->setOnBackKey(onBackKey);
    return toolbar;
}

KTToolbar::~KTToolbar() = default;

bool KTToolbar::init(const ClickCallback& onClick) {
    if (!YKLayer::init()) return false;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        onKeyReleased(code, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _onClick = onClick;
    return true;
}

void KTToolbar::onEnter() {
    YKLayer::onEnter();
    // The mute flag is not owned by the toolbar and may have changed while it was off the scene.
    musicButtonStatus();
}

YKButton* KTToolbar::addButton(const char* file, float x, float y, int tag, float scale, const char* selectedSuffix1,
                               const char* selectedSuffix2, int z, int touchPriority) {
    YKButton* button = YKButton::create(file);
    if (!button) return nullptr;
    button->setPosition(engine::Vec2(x, y));
    button->setScale(scale);
    button->setTag(tag);
    button->setSelectedSpriteSuffix(selectedSuffix1, selectedSuffix2, false);
    button->setTouchSwallowsTouches(true);
    button->setTouchPriority(touchPriority);
    // Calls the virtual method, so an override in a subclass sees real clicks as well as back key
    // presses.
    button->setOnClick([this](engine::Node* node, YKTouchEvent* event) { onMenuButtonClick(node, event); });
    addChild(button, z);
    return button;
}

YKButton* KTToolbar::getButtonByTag(int tag) const { return dynamic_cast<YKButton*>(getChildByTag(tag)); }

void KTToolbar::onMenuButtonClick(engine::Node* node, YKTouchEvent* event) {
    if (node && node->getTag() == TAG_MUSIC) {
        YKUtils::setIsBGMusicMute(!YKUtils::getIsBGMusicMute());
        // The effect flag copies the new music flag instead of being flipped itself, so both agree
        // after a press even if they differed before: music on with effects muted becomes both
        // muted.
        YKUtils::setIsEffectMute(YKUtils::getIsBGMusicMute());
        musicButtonStatus();
    }
    if (_onClick) {
        ClickCallback callback = _onClick; // the callback may replace itself
        callback(node, event);
    }
}

void KTToolbar::musicButtonStatus() {
    YKButton* button = getButtonByTag(TAG_MUSIC);
    if (!button) return;
    std::string file;
    if (YKUtils::getIsBGMusicMute()) {
        file = _musicOffFile.empty() ? kDefaultMusicOffFile : _musicOffFile;
    } else {
        file = _musicOnFile.empty() ? kDefaultMusicOnFile : _musicOnFile;
    }
    button->loadSpriteTexture(file.c_str(), false, true);
}

void KTToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
    _musicOnFile = onFile;
    _musicOffFile = offFile;
}

void KTToolbar::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) {
    // A hidden toolbar leaves before the shared press time is touched, so the press stays open for
    // another toolbar.
    if (!YKUtils::isVisibleInParent(this)) return;
    // A button or callback may remove this toolbar; keep it alive to the end.
    engine::RefPtr<KTToolbar> keepAlive(this);
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        onBackKeyReleased();
    } else if (keyCode == engine::EventKeyboard::KeyCode::KEY_MENU) {
        onMenuKeyReleased();
    }
}

void KTToolbar::onBackKeyReleased() {
    // The order of the lookups is the priority: a second back button counts only without a first
    // one, and a close button only without either.
    YKButton* target = getButtonByTag(TAG_BACK);
    if (!target) target = getButtonByTag(TAG_BACK_SECOND);
    if (!target) target = getButtonByTag(TAG_CLOSE);
    if (!s_backKeyEnabled) return;
    if (!target && !_onBackKey) return;
    const int64_t now = YKUtils::millisecond();
    if (!debounceElapsed(now, s_keyBackClickedTime)) return;
    // Stored before the click or callback runs, so a toolbar that either of them opens already
    // finds the press used.
    s_keyBackClickedTime = now;

    if (target && target->isEnabled() && (_invisibleBackKey || YKUtils::isVisibleInParent(target))) {
        engine::RefPtr<YKButton> keepTarget(target);
        onMenuButtonClick(target, nullptr);
    }
    // Runs after the button's click and not instead of it, so one press can do both.
    if (_onBackKey) {
        BackKeyCallback callback = _onBackKey; // the callback may replace itself
        callback();
    }
}

void KTToolbar::onMenuKeyReleased() {
    const int64_t now = YKUtils::millisecond();
    // The menu key has its own time, so a back press just before does not block it.
    if (!debounceElapsed(now, s_keyMenuClickedTime)) return;
    s_keyMenuClickedTime = now;
    YKUtils::callaction_void(ACTION_MENU_KEY, "");
}
