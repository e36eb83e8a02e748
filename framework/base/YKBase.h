#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Node.h"
#include "YKTouchEvent.h"

namespace engine {
class Event;
class EventCustom;
class GLProgram;
class Touch;
} // namespace engine

// The mixin that makes an engine node a framework node: touch handling
// (press, click, double click, drag, pinch), the press look, enabled and grey
// states, saved properties, canned actions, following another node, user
// data and deep cloning. A framework node class derives from an engine node
// class first and from YKBase second, calls doOnEnter() first thing in its
// onEnter and doOnExit() first thing in its onExit, and supplies the pure
// operations. Main thread only.
class YKBase {
public:
    using TouchCallback = std::function<void(engine::Node*, YKTouchEvent*)>;
    using TouchQuery = std::function<bool(engine::Node*, YKTouchEvent*)>;
    using SelectedCallback = std::function<void(engine::Node*, bool)>;

    // Kinds of framework node, as answered by getYKInstanceType().
    enum InstanceType { TYPE_NONE = 0, TYPE_SPRITE = 1, TYPE_LAYER = 2, TYPE_SKELETON = 3, TYPE_SPRITE3D = 4 };

    // Id of the touch that last began on a framework node and has not ended, or -1.
    static int globalMovingTouchId;

    // --- event hooks: the defaults forward to the callbacks ---------------
    // False rejects the touch; true when no callback is set.
    virtual bool doEventTouchAble(engine::Node* node, YKTouchEvent* event);
    virtual void doEventClick(engine::Node* node, YKTouchEvent* event);
    virtual void doEventDblClick(engine::Node* node, YKTouchEvent* event);
    // False stops this move step; true when no callback is set.
    virtual bool doEventWillMoveTo(engine::Node* node, YKTouchEvent* event);
    virtual void doEventMoving(engine::Node* node, YKTouchEvent* event);
    virtual void doEventMoveEnded(engine::Node* node, YKTouchEvent* event);
    virtual void doEventSelected(engine::Node* node, bool selected);
    virtual void doEventTouchEnded(engine::Node* node, YKTouchEvent* event);
    virtual void doEventTouchCancelled(engine::Node* node, YKTouchEvent* event);

    // Called by the carrying node on entering and leaving the running scene.
    virtual void doOnEnter();
    virtual void doOnExit();

    virtual ~YKBase();

    // --- touch settings ---------------------------------------------------
    virtual int64_t getDoubleClickSpeed() const { return _doubleClickSpeed; }
    virtual void setDoubleClickSpeed(int64_t ms) { _doubleClickSpeed = ms; }
    virtual bool getClickEffect() const { return _clickEffect; }
    virtual void setClickEffect(bool on) { _clickEffect = on; }
    virtual bool getHorizontalMove() const { return _horizontalMove; }
    virtual void setHorizontalMove(bool on) { _horizontalMove = on; }
    virtual bool getVerticalMove() const { return _verticalMove; }
    virtual void setVerticalMove(bool on) { _verticalMove = on; }
    virtual bool getMoveEffect() const { return _moveEffect; }
    virtual void setMoveEffect(bool on) { _moveEffect = on; }
    // Bounds of the dragged position in parent space; zero width and height: none.
    virtual const engine::Rect& getMoveAbleRect() const { return _moveAbleRect; }
    virtual void setMoveAbleRect(const engine::Rect& rect) { _moveAbleRect = rect; }
    virtual float getZoomMinScale() const { return _zoomMinScale; }
    virtual void setZoomMinScale(float scale) { _zoomMinScale = scale; }
    virtual float getZoomMaxScale() const { return _zoomMaxScale; }
    virtual void setZoomMaxScale(float scale) { _zoomMaxScale = scale; }
    virtual bool getEffectOpacityEnabled() const { return _effectOpacityEnabled; }
    virtual void setEffectOpacityEnabled(bool on) { _effectOpacityEnabled = on; }
    virtual uint8_t getEffectOpacity() const { return _effectOpacity; }
    virtual void setEffectOpacity(uint8_t opacity) { _effectOpacity = opacity; }
    virtual bool getEffectColorEnabled() const { return _effectColorEnabled; }
    virtual void setEffectColorEnabled(bool on) { _effectColorEnabled = on; }
    virtual const engine::Color3B& getEffectColor() const { return _effectColor; }
    virtual void setEffectColor(const engine::Color3B& color) { _effectColor = color; }
    // With it on, a finger held on a framework node keeps other framework
    // nodes from starting a touch with another finger.
    virtual bool getTouchOneNodeOnce() const { return _touchOneNodeOnce; }
    virtual void setTouchOneNodeOnce(bool on) { _touchOneNodeOnce = on; }

    // --- listeners and hit test -------------------------------------------
    // With automatic registration on: registers what click, drag, zoom and
    // rotation call for.
    virtual void autoAddTouchEventListener();
    // single: the one-by-one listener and the "_ktGetFreeStartedYKBase"
    // listener; multi: the all-at-once listener. Existing ones stay.
    virtual void addTouchEventListener(bool single, bool multi);
    virtual void removeTouchEventListener();
    virtual bool containsTouchLocation(engine::Touch* touch);

    // One finger (the one-by-one listener calls these).
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);
    virtual void touchCancelled(engine::Touch* touch, engine::Event* event);
    // Two fingers (the all-at-once listener calls these).
    virtual void touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    // The tag by which layout timelines find this node.
    virtual int getAnimationActionTag() const { return _animationActionTag; }
    virtual void setAnimationActionTag(int tag) { _animationActionTag = tag; }

    // --- supplied by each node class --------------------------------------
    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual engine::Size getContentScaleSize() = 0;
    virtual engine::Rect getContentRectInWorld() = 0;
    // The rectangle, in the node's space, that touches hit.
    virtual engine::Rect getContentRectInNode() = 0;

    // Sets the node's opacity (colour) and, when the node does not cascade
    // it, that of every direct child (framework children through this call).
    virtual void setOpacityAndChildren(uint8_t opacity);
    virtual void setColorAndChildren(const engine::Color3B& color);

    // --- canned actions (run through the action manager, no tag) ----------
    virtual void runActionFadeIn(float duration, float delay = 0.0f, bool show = true, int depth = 0,
                                 bool stopOthers = true);
    // From 0 back to the current opacity.
    virtual void runActionFadeInCurrentOpacity(float duration, float delay = 0.0f, bool show = true, int depth = 0,
                                               bool stopOthers = true);
    // From 0 to the saved opacity.
    virtual void runActionFadeInSavedOpacity(float duration, float delay = 0.0f, bool show = true, int depth = 0,
                                             bool stopOthers = true);
    virtual void runActionFadeOut(float duration, float delay = 0.0f, bool hide = true, int depth = 0,
                                  bool stopOthers = true);
    // opacity -1: from 0 to the current opacity, -2: from 0 to the saved
    // opacity, other negative values: from 0 to their low 8 bits, 0 or more:
    // from the current opacity to the low 8 bits. depth limits how deep the
    // show step reaches into children that do not cascade opacity.
    virtual void runActionFadeTo(float duration, int opacity, float delay = 0.0f, bool show = true, int depth = 0,
                                 bool stopOthers = true);
    // Placed at position + offset and hidden, then shown and slid back.
    virtual void runActionMoveIn(float duration, const engine::Vec2& offset, float delay = 0.0f);
    // Slides to position + offset, then goes back to its position hidden.
    virtual void runActionMoveOut(float duration, const engine::Vec2& offset, float delay = 0.0f);
    virtual void runActionMoveTo(float duration, const engine::Vec2& position, float delay = 0.0f);
    virtual void runActionDelayRemoveSelf(float delay);
    virtual void runActionDelay(float delay, const std::function<void()>& callback);
    virtual void runActionRepeat(float delay, unsigned int times, const std::function<void()>& callback);
    virtual void runActionRepeatForever(float delay, const std::function<void()>& callback);

    // A copy of the node; withTouch copies touch settings and callbacks,
    // plainNodes also copies plain engine children. Autoreleased; null on failure.
    virtual YKBase* clone(bool withTouch, bool plainNodes) = 0;

    // --- enabled and grey -------------------------------------------------
    // A disabled node takes no touches.
    virtual void setEnabled(bool enabled, bool recursive = false);
    virtual bool isEnabled() const { return _enabled; }
    virtual void setGrayEnabled(bool gray, bool recursive = false);
    virtual bool isGrayEnabled() const { return _gray; }

    // Texture variants (the press and disabled looks); "|" as suffix means
    // the text is a whole file name.
    virtual void loadSpriteTextureAddSuffix(const char* suffix, const char* text, bool async) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const char* suffix, bool async) = 0;

    // The kind of framework node (TYPE_*); each node class answers its own.
    virtual int getYKInstanceType() const { return TYPE_NONE; }

    // --- touch settings (not virtual) -------------------------------------
    void setClickAble(bool on);
    bool isClickAble() const { return _clickAble; }
    void setMoveAble(bool on);
    bool isMoveAble() const { return _moveAble; }
    // Turning zoom or rotation on also turns click handling on; pivot moves
    // the anchor to the fingers' midpoint when the second finger comes down.
    void setZoomAble(bool able, bool pivot = false);
    bool isZoomAble() const { return _zoomAble; }
    void setRotateAble(bool able, bool pivot = false);
    bool isRotateAble() const { return _rotateAble; }
    bool isPinchPivot() const { return _pinchPivot; }
    void setTouchSwallowsTouches(bool swallow);
    bool isTouchSwallowsTouches() const { return _swallowTouches; }
    // 0: scene-graph priority. Changes nothing while the priority is 0 and a
    // touch listener is registered.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return _touchPriority; }
    void setAutoRegisterTouchEventListener(bool on, bool recursive = false);
    bool isAutoRegisterTouchEventListener() const { return _autoRegister; }
    void setInvisibleTouchAble(bool on) { _invisibleTouchAble = on; }
    bool isInvisibleTouchAble() const { return _invisibleTouchAble; }
    // A hit rectangle of its own, in the node's space or in world space.
    void setCustomizeTouchRect(const engine::Rect& rect, bool nodeSpace = true);
    const engine::Rect& getCustomizeTouchRect() const { return _customTouchRect; }
    void cancelCustomizeTouchRect() { _customTouchRectOn = false; }
    bool isCustomizeTouchRect() const { return _customTouchRectOn; }
    bool isCustomizeTouchRectInNode() const { return _customTouchRectInNode; }
    // Relative: the node follows the finger's movement; otherwise its
    // position is its start position plus the finger's offset.
    void setRelativeMove(bool on) { _relativeMove = on; }
    bool isRelativeMove() const { return _relativeMove; }

    // --- callbacks ----------------------------------------------------------
    // Click handling is on while a click or double-click callback is set.
    void setOnClick(const TouchCallback& callback);
    void setOnDoubleClick(const TouchCallback& callback);
    const TouchCallback& getOnClick() const { return _onClick; }
    // Dragging is on while a moving, will-move or move-ended callback is set.
    void setOnMoving(const TouchCallback& callback);
    void setOnMoveEnded(const TouchCallback& callback);
    void setOnWillMoveTo(const TouchQuery& callback);
    void setOnTouchAble(const TouchQuery& callback) { _onTouchAble = callback; }
    void setOnSelected(const SelectedCallback& callback) { _onSelected = callback; }
    void setOnTouchEnded(const TouchCallback& callback) { _onTouchEnded = callback; }
    void setOnTouchCancelled(const TouchCallback& callback) { _onTouchCancelled = callback; }

    // --- ending a touch from code -------------------------------------------
    // Ends the current touch as if lifted, at the next scheduler tick; the
    // real lift is then ignored.
    void endThisTouch(engine::Touch* touch);
    // Ends the current touch at once, without hooks.
    void cancelThisTouch(engine::Touch* touch);
    bool isTouching() const { return _touching; }
    bool isClick() const { return _isClick; }
    void setIsClick(bool click) { _isClick = click; }

    // --- press look and selection -------------------------------------------
    // Shows (on) or removes the press look: texture variant, tint, opacity.
    void setEffect(bool on);
    // A selected node keeps its press look after a touch ends.
    void setIsSelected(bool selected);
    bool isSelected() const { return _selected; }
    YKBase* noClickMoveEffect();
    YKBase* defaultClickMoveEffect();
    // Press variant: suffix null for none; both texts are copied.
    void setSelectedSpriteSuffix(const char* suffix, const char* text, bool async = false);
    void setSelectedFileName(const std::string& file) { setSelectedSpriteSuffix("|", file.c_str(), false); }
    const char* getSelectedSpriteSuffix() const { return _selectedSuffixSet ? _selectedSuffix.c_str() : nullptr; }
    const std::string& getSelectedSpriteText() const { return _selectedText; }
    bool isSelectedSpriteAsync() const { return _selectedAsync; }
    void setDisabledSpriteSuffix(const char* suffix, const char* text);
    void setDisabledFileName(const std::string& file) { setDisabledSpriteSuffix("|", file.c_str()); }
    const char* getDisabledSpriteSuffix() const { return _disabledSuffixSet ? _disabledSuffix.c_str() : nullptr; }
    const std::string& getDisabledSpriteText() const { return _disabledText; }
    // The file a sprite goes back to when a "|" variant is taken off.
    void setNormalFileName(const std::string& file) { _normalFileName = file; }
    const std::string& getNormalFileName() const { return _normalFileName; }

    // --- mixin and node -----------------------------------------------------
    // The carrying engine node (null only while it is being destroyed).
    engine::Node* nodeInstance() const;
    static YKBase* convertToYKBase(engine::Node* node);
    // TYPE_* of the node's mixin; 0 for null or a plain node.
    static int nodeYKInstanceType(engine::Node* node);

    // --- saved properties ---------------------------------------------------
    void saveCurrentPosition();
    void restoreSavedPosition(float duration = 0.0f);
    // One sequence: enabled = enabledFirst, wait delay, move back over
    // duration, enabled = enabledAfter, then the callback.
    void restoreSavedPosition(float duration, bool enabledFirst, bool enabledAfter, bool recursive, float delay,
                              const std::function<void()>& callback);
    const engine::Vec2& getSavedPosition() const { return _savedPosition; }
    void setSavedPosition(const engine::Vec2& position) { _savedPosition = position; }
    void saveCurrentScale();
    void restoreSavedScale(float duration = 0.0f);
    float getSavedScale() const { return _savedScaleX; }
    float getSavedScaleX() const { return _savedScaleX; }
    float getSavedScaleY() const { return _savedScaleY; }
    void setSavedScaleX(float scale) { _savedScaleX = scale; }
    void setSavedScaleY(float scale) { _savedScaleY = scale; }
    void saveCurrentZOrder();
    void restoreSavedZOrder();
    int getSavedZOrder() const { return _savedZOrder; }
    void setSavedZOrder(int z) { _savedZOrder = z; }
    void saveCurrentGlobalZOrder();
    void restoreSavedGlobalZOrder();
    int getSavedGlobalZOrder() const { return _savedGlobalZOrder; }
    void setSavedGlobalZOrder(int z) { _savedGlobalZOrder = z; }
    void saveCurrentRotation();
    void restoreSavedRotation(float duration = 0.0f);
    float getSavedRotation() const { return _savedRotation; }
    void setSavedRotation(float degrees) { _savedRotation = degrees; }
    void saveCurrentEnabled(bool recursive = false);
    void restoreSavedEnabled(bool recursive = false);
    bool getSavedEnabled() const { return _savedEnabled; }
    // recursive reaches the direct framework children only.
    void setSavedEnabled(bool enabled, bool recursive = false);
    void saveCurrentVisible();
    void restoreSavedVisible();
    bool getSavedVisible() const { return _savedVisible; }
    void setSavedVisible(bool visible) { _savedVisible = visible; }
    void saveCurrentOpacity();
    void restoreSavedOpacity(float duration = 0.0f);
    uint8_t getSavedOpacity() const { return _savedOpacity; }
    void setSavedOpacity(uint8_t opacity) { _savedOpacity = opacity; }
    // Position, rotation, scale, local and global z, visibility, enabled, opacity.
    void saveCurrentProperties();

    // --- positions, scales and rotations between spaces ---------------------
    // A node without a parent counts as placed in world space.
    void setPositionWorld(const engine::Vec2& world);
    engine::Vec2 getPositionWorld() const;
    void setPositionFromNode(engine::Node* other);
    // This node's world position in other's space.
    engine::Vec2 getPositionInNode(engine::Node* other) const;
    // other's world position in the space of this node's parent.
    engine::Vec2 getPositionFromNode(engine::Node* other) const;
    // The scale this node needs to look as large as other.
    engine::Vec2 getScaleFromNode(engine::Node* other) const;
    engine::Vec2 getScaleInNode(engine::Node* other) const;
    float getRotationFromNode(engine::Node* other) const;
    engine::Vec2 getRotationFromNodeXY(engine::Node* other) const;
    float getRotationInNode(engine::Node* other) const;
    engine::Vec2 getRotationInNodeXY(engine::Node* other) const;
    // Every frame, keeps this node at target's place plus offset (and
    // optionally at its scale and rotation). The target is retained until
    // followNode(nullptr, ...) or the end of this node; null stops following.
    void followNode(engine::Node* target, const engine::Vec2& offset = engine::Vec2(), bool followScale = false,
                    bool followRotation = false);
    engine::Node* getFollowingNode() const { return _followTarget.get(); }

    // --- user data ----------------------------------------------------------
    void setUserTag(float tag) { _userTag = tag; }
    float getUserTag() const { return _userTag; }
    void setUserString(const std::string& text) { _userString = text; }
    const std::string& getUserString() const { return _userString; }
    // Retained until replaced or the end of this node.
    void setUserRef(engine::Ref* object);
    engine::Ref* getUserRef() const { return _userRef.get(); }

    // --- cloning ------------------------------------------------------------
    static void copyProperties(YKBase* from, YKBase* to, bool withTouch);
    // Clones the direct children of from into to.
    static void cloneSubNodes(engine::Node* from, engine::Node* to, bool withTouch, bool plainNodes);
    // A clone added to target so that it looks the same there; z -99999
    // keeps this node's local z order. Null when cloning fails.
    YKBase* cloneToNode(engine::Node* target, int z, bool withTouch, bool plainNodes);

protected:
    // Also lets the bridge's helpers ask framework nodes for their content
    // rectangle (installed at the first construction).
    YKBase();
    YKBase(const YKBase&) = delete;
    YKBase& operator=(const YKBase&) = delete;

    // Clears the per-touch state.
    void resetVariable();
    // A new event for the touch; the caller deletes it.
    YKTouchEvent* newTouchEvent(engine::Touch* touch);
    // Whether the press look applies to the current touch.
    bool hasPressLook() const;
    // The grey program and the standard sprite program (null when unavailable).
    static engine::GLProgram* grayProgram();
    static engine::GLProgram* standardProgram();

    // Per-touch state, for subclasses that take over a touch entry point.
    int _touchId = -1;
    int _firstTouchId = -1;
    int _secondTouchId = -1;
    bool _touching = false;
    bool _pinching = false;
    bool _pinchHappened = false;
    bool _endedByCode = false;
    bool _isClick = false;
    engine::Vec2 _startNodePosition;
    engine::Vec2 _startPoint;
    engine::Vec2 _startPointWorld;
    engine::Vec2 _lastPoint;
    engine::Vec2 _lastPointWorld;
    engine::Vec2 _turnPointWorld;
    float _maxOffsetWorldX = 0.0f;
    float _maxOffsetWorldY = 0.0f;
    bool _movingRight = false;
    bool _movingUp = false;
    bool _firstMove = true;
    int64_t _touchStartTime = 0;
    int64_t _lastClickTime = 0;
    double _prevPinchDistance = 0.0;
    double _prevPinchAngle = 0.0;

private:
    void updateDirection(const engine::Vec2& world);
    engine::Vec2 dragTarget(const engine::Vec2& parentPoint) const;
    void pinchZoom(double distance);
    void pinchRotate(const engine::Vec2& delta);
    void movePivotToFingers(engine::Touch* second);
    void onFreeStarted(engine::EventCustom* event);
    void followStep();
    void applyGrayProgram(engine::Node* node, bool gray);

    // Touch settings.
    bool _clickAble = false;
    bool _moveAble = false;
    bool _zoomAble = false;
    bool _rotateAble = false;
    bool _pinchPivot = false;
    bool _swallowTouches = true;
    int _touchPriority = 0;
    bool _autoRegister = true;
    bool _enabled = true;
    bool _invisibleTouchAble = false;
    engine::Rect _customTouchRect;
    bool _customTouchRectOn = false;
    bool _customTouchRectInNode = true;
    bool _relativeMove = true;
    bool _horizontalMove = true;
    bool _verticalMove = true;
    engine::Rect _moveAbleRect;
    int64_t _doubleClickSpeed = 250;
    float _zoomMinScale = 0.5f;
    float _zoomMaxScale = 2.0f;
    bool _touchOneNodeOnce = true;
    bool _clickEffect = true;
    bool _moveEffect = true;
    bool _effectOpacityEnabled = true;
    uint8_t _effectOpacity = 200;
    bool _effectColorEnabled = true;
    engine::Color3B _effectColor = engine::Color3B::GRAY;
    bool _selectedSuffixSet = false;
    std::string _selectedSuffix;
    std::string _selectedText;
    bool _selectedAsync = false;
    bool _disabledSuffixSet = false;
    std::string _disabledSuffix;
    std::string _disabledText;
    std::string _normalFileName;
    bool _selected = false;

    // Listeners, each held while registered.
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> _touchesListener;
    engine::RefPtr<engine::EventListenerCustom> _freeStartedListener;

    TouchCallback _onClick;
    TouchCallback _onDoubleClick;
    TouchCallback _onMoveEnded;
    TouchCallback _onMoving;
    TouchQuery _onTouchAble;
    SelectedCallback _onSelected;
    TouchCallback _onTouchEnded;
    TouchCallback _onTouchCancelled;
    TouchQuery _onWillMoveTo;

    // Node services.
    bool _gray = false;
    float _userTag = -1.0f;
    std::string _userString;
    engine::RefPtr<engine::Ref> _userRef;
    engine::Vec2 _savedPosition;
    float _savedScaleX = 1.0f;
    float _savedScaleY = 1.0f;
    int _savedZOrder = 0;
    int _savedGlobalZOrder = 0;
    float _savedRotation = 0.0f;
    bool _savedEnabled = true;
    bool _savedVisible = true;
    uint8_t _savedOpacity = 255;
    engine::RefPtr<engine::Node> _followTarget;
    engine::Vec2 _followOffset;
    bool _followScale = false;
    bool _followRotation = false;
    bool _following = false;
    int _animationActionTag = 0;
};
