#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Mat4.h"
#include "engine/base/Prefetch.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

namespace engine {

class Action;
struct ActionElement;
class EventListener;
class GLProgram;
class ProgramState;
class Renderer;
class Touch;

// Flags passed down a visit: what changed in the parent since the last visit.
enum : uint32_t {
    FLAGS_TRANSFORM_DIRTY = 1u << 0,
    FLAGS_CONTENT_SIZE_DIRTY = 1u << 1,
    FLAGS_DIRTY_MASK = FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY,
};

// A node of the scene graph: a transform (position, anchor, scale, rotation,
// skew), an ordered list of retained children, opacity and colour, and its
// scheduled callbacks, actions and event listeners.
//
// Rotation is in degrees, clockwise. Children with a negative local z are
// drawn behind their parent; equal z keeps insertion order. Main thread only.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Nodes, subclasses included, live in a pool of their own (see
    // engine/base/BlockPool.h), apart from their actions and listeners.
    static void* operator new(size_t size, std::align_val_t alignment);
    static void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept;
    static void operator delete(void* block, size_t size, std::align_val_t alignment) noexcept;

    // --- transform -------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y);
    const Vec2& getPosition() const { return _position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x);
    void setPositionY(float y);
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    // Anchor in fractions of the content size; (0,0) is bottom-left.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    // When set, the position places the bottom-left corner, not the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The X scale (equal to Y for uniformly scaled nodes).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise. Setting the rotation sets both skew rotations.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationX; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationX; }
    float getRotationSkewY() const { return _rotationY; }

    // Skew angles in degrees.
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    // Parent space from this node's space.
    virtual const Mat4& getNodeToParentTransform() const;
    AffineTransform getNodeToParentAffineTransform() const;
    const Mat4& getParentToNodeTransform() const;
    AffineTransform getParentToNodeAffineTransform() const;
    // World space (the root's parent space) from this node's space.
    Mat4 getNodeToWorldTransform() const;
    AffineTransform getNodeToWorldAffineTransform() const;
    Mat4 getWorldToNodeTransform() const;
    AffineTransform getWorldToNodeAffineTransform() const;

    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The AR variants measure node points from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;
    // True when position, anchor, size, scale, rotation or skew changed
    // since this node was last visited.
    bool hasTransformChangedSinceLastVisit() const { return _transformChangedSinceVisit; }

    // --- appearance and identity -------------------------------------
    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return _visible; }

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Order among siblings of equal z; set by addChild and reorderChild.
    void setOrderOfArrival(unsigned order) { _orderOfArrival = order; }
    unsigned getOrderOfArrival() const { return _orderOfArrival; }
    // Depth in the renderer's queue, across the whole scene.
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return _globalZOrder; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    // Retained until replaced or the node goes.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }

    // Opacity and colour. With cascading on, the displayed value is the own
    // value multiplied by the parent's displayed value (when the parent
    // cascades too) and is passed on to the children.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }

    // Subclasses that premultiply colour by opacity override these.
    virtual void setOpacityModifyRGB(bool modify) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    // The program state used to draw this node (retained), or null.
    void setProgramState(ProgramState* state);
    ProgramState* getProgramState() const { return _programState; }
    // Conveniences over the program state: setting a program gives the node
    // the program's shared state (no uniforms of its own).
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;

    // --- children -------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Direct children only.
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    Vector<Node*>& getChildren() { return _children; }
    const Vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // Only sets the link; addChild and removeChild call it.
    virtual void setParent(Node* parent);

    // Cleanup stops the node's actions and callbacks and removes its
    // listeners, recursively. Without it they are kept, paused.
    void removeFromParent(bool cleanup = true) { removeFromParentAndCleanup(cleanup); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    virtual void reorderChild(Node* child, int localZOrder);
    // Orders the children by local z, then order of arrival.
    virtual void sortAllChildren();

    // True between onEnter and onExit.
    bool isRunning() const { return _running; }

    // Start loading what a walk over many nodes reads of node: what the
    // usual actions read and write (its first line), what a visit reads
    // (its first two lines) and its model-view, which a visit reads only
    // when its transform changed.
    static void prefetchHotLines(const Node* node);
    static void prefetchVisitLines(const Node* node);
    static void prefetchModelView(const Node* node);

    // Changes whenever any node gains or loses a parent or changes its local
    // z, so that caches of the scene graph's order know when to walk again.
    static uint64_t getGraphVersion() { return s_graphVersion; }

    // --- lifecycle hooks ------------------------------------------------
    // The node enters the running scene: resumes its callbacks, actions
    // and listeners, then enters the children.
    virtual void onEnter();
    // The entering transition of its scene has finished.
    virtual void onEnterTransitionDidFinish();
    // The leaving transition of its scene starts.
    virtual void onExitTransitionDidStart();
    // The node leaves the running scene: pauses its callbacks, actions and
    // listeners, after the children.
    virtual void onExit();
    // Stops actions, unschedules callbacks and removes listeners, recursively.
    virtual void cleanup();
    // The per-frame hook, called while scheduleUpdate is in effect.
    virtual void update(float dt) {}

    // --- actions --------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    size_t getNumberOfRunningActionsByTag(int tag) const;

    // --- scheduled callbacks (keys are per node) ------------------------
    // Every frame.
    void schedule(const std::function<void(float)>& fn, const std::string& key);
    void schedule(const std::function<void(float)>& fn, float interval, const std::string& key);
    // repeat + 1 runs in all (Scheduler::REPEAT_FOREVER: until unscheduled).
    void schedule(const std::function<void(float)>& fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void unscheduleAllCallbacks();

    // Pauses or resumes this node's callbacks, actions and listeners.
    virtual void pause();
    virtual void resume();

    // --- drawing --------------------------------------------------------
    // Draws this node and its children with the given parent transform.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // Visits with the model-view matrix on top of the Director's stack.
    void visit();
    // Adds this node's own render commands; `transform` is its model-view.
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {}

protected:
    friend class Creation;
    Node();

    // Called after the displayed opacity or colour changed.
    virtual void updateColor() {}
    // The parent's displayed opacity or colour when it cascades, else full.
    void updateCascadeOpacity();
    void updateCascadeColor();
    // Brings _modelViewTransform up to date for this visit and returns the
    // flags passed to the children. Visited under the parent's own
    // model-view (the usual walk), the parent's version tells whether that
    // matrix changed since this node's last visit: when neither it nor the
    // node's transform changed, the model-view stays as it is.
    uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
        return processParentFlagsWith<false>(parentTransform, parentFlags);
    }
    // The same, with the model-view update inlined (within Node.cpp only).
    template <bool inlineUpdate>
    uint32_t processParentFlagsWith(const Mat4& parentTransform, uint32_t parentFlags) {
        uint32_t flags = parentFlags;
        if (_transformUpdated) flags |= FLAGS_TRANSFORM_DIRTY;
        if (_contentSizeDirty) flags |= FLAGS_CONTENT_SIZE_DIRTY;
        const bool underParent = _parent && &parentTransform == &_parent->_modelViewTransform;
        if (!underParent || !_modelViewUnderParent || _transformUpdated ||
            _parentVersionSeen != _parent->_modelViewVersion) {
            if constexpr (inlineUpdate) {
                flags |= updateModelViewInline(parentTransform, underParent);
            } else {
                flags |= updateModelView(parentTransform, underParent);
            }
        }
        // Written only when set, so that a still node's line stays clean.
        if (flags & (FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY)) {
            _transformUpdated = false;
            _contentSizeDirty = false;
        }
        return flags;
    }
    void markTransformDirty() {
        _transformDirty = true;
        _inverseDirty = true;
        _transformUpdated = true;
        _transformChangedSinceVisit = true;
    }
    // Inserts the child into `list`, sets its z, arrival order, tag or name
    // and parent and, when this node runs, enters it. Shared with
    // ProtectedNode. False (and a log line) for a child it refuses.
    bool insertChildHelper(Vector<Node*>& list, bool& reorderDirty, Node* child, int localZOrder, int tag,
                           const std::string& name, bool setTag);
    // Exits (when running), cleans up (when asked) and drops the child.
    void detachChildHelper(Vector<Node*>& list, Node* child, bool cleanup);
    // Empties the list first, then exits (when running), cleans up (when
    // asked) and drops each former child.
    void detachAllChildren(Vector<Node*>& list, bool cleanup);
    // Sets the child's z and gives it the newest arrival order.
    static void setChildOrder(Node* child, int localZOrder);
    // Orders by local z, then order of arrival.
    static void sortNodes(Vector<Node*>& list);
    // Visits list[from, to) with this node's model-view.
    void visitRange(const Vector<Node*>& list, size_t from, size_t to, Renderer* renderer, uint32_t flags);
    // Index of the first node of the sorted list with z >= 0.
    static size_t firstNonNegative(const Vector<Node*>& list);

    // Index of child in list, or -1. The search goes inwards from both
    // ends, so children near either end are found at once.
    static long findChild(const Vector<Node*>& list, const Node* child);

private:
    inline static uint64_t s_graphVersion = 0;

    // Sets _modelViewTransform to parentTransform * getNodeToParentTransform();
    // FLAGS_TRANSFORM_DIRTY when it changed, else 0.
    uint32_t updateModelView(const Mat4& parentTransform, bool underParent);
    // Its body, for inlining within Node.cpp.
    uint32_t updateModelViewInline(const Mat4& parentTransform, bool underParent);
    // Also recomputes the rotation, scale and skew part of _local.
    void markLinearPartDirty();
    // Brings _local up to date.
    void updateLocalTransform() const {
        if (_transformDirty) computeLocalTransform();
    }
    void computeLocalTransform() const {
        if (_linearPartDirty) computeLinearPart();
        // The anchor point lands on the position; with the anchor ignored
        // the position places the unscaled bottom-left corner.
        const Vec2& ap = _anchorPointInPoints;
        float x = _position.x;
        float y = _position.y;
        if (_ignoreAnchorPointForPosition) {
            x += ap.x;
            y += ap.y;
        }
        _local.tx = x - (_local.a * ap.x + _local.c * ap.y);
        _local.ty = y - (_local.b * ap.x + _local.d * ap.y);
        _transformDirty = false;
        _inverseDirty = true;
        _matrixBehind = true;
    }
    // The rotation, scale and skew part of _local.
    void computeLinearPart() const;
    // The visit of a plain node without children: it draws nothing, so it
    // needs neither the matrix stack nor a draw call (within Node.cpp only).
    void visitPlainLeaf(const Mat4& parentTransform, uint32_t parentFlags);

    // The members are laid out for the frame step in three cache lines (a
    // node starts on a line). The first holds what the usual actions read
    // and write (the first flags go in the padding the base leaves), the
    // second what a visit reads besides, the third the model-view. The rest
    // comes after them.
    bool _visible = true;
    // The node is of class Node itself, so its visit, its draw (which draws
    // nothing) and its node-to-parent transform are Node's own: a visit of
    // it as a child may take the short way. Set when it gains a parent.
    bool _plainClass = false;
    bool _cascadeOpacityEnabled = false;
    bool _transformUpdated = true;

protected:
    Node* _parent = nullptr;

private:
    Vec2 _position;
    // The node-to-parent transform; getNodeToParentTransform hands it out
    // as the 4 x 4 matrix _transform, copied from here when asked for.
    mutable AffineTransform _local;
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    mutable bool _transformDirty = true;
    mutable bool _inverseDirty = true;
    // _local changed since it was last copied to _transform.
    mutable bool _matrixBehind = false;
    bool _contentSizeDirty = true;
    bool _ignoreAnchorPointForPosition = false;

protected:
    // Set by every transform change, cleared at the end of a visit.
    bool _transformChangedSinceVisit = true;

    Vector<Node*> _children;

private:
    // Changes of _modelViewTransform, and the parent's count at this node's
    // last visit when that visit was under the parent's model-view.
    uint64_t _modelViewVersion = 0;
    uint64_t _parentVersionSeen = 0;
    Vec2 _anchorPointInPoints;
    int _localZOrder = 0;
    // Whether the last visit was under the parent's model-view.
    bool _modelViewUnderParent = false;
    // Rotation, scale or skew changed: a position change alone keeps them.
    mutable bool _linearPartDirty = true;
    // Rotation, scale, skew or the parent changed since the model-view was
    // last computed: else a new model-view differs in its translation only.
    bool _linearChangedSinceModelView = true;

protected:
    bool _reorderChildDirty = false;

    // This visit's model-view. Written only by processParentFlags, which
    // counts its changes in _modelViewVersion for the children.
    alignas(64) Mat4 _modelViewTransform;

    bool _running = false;
    // True from onEnterTransitionDidFinish to onExit.
    bool _transitionFinished = false;

private:
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotationX = 0.0f;
    float _rotationY = 0.0f;
    float _skewX = 0.0f;
    float _skewY = 0.0f;
    Vec2 _anchorPoint;
    Size _contentSize;
    Color3B _realColor;
    Color3B _displayedColor;
    bool _cascadeColorEnabled = false;
    unsigned _orderOfArrival = 0;
    float _globalZOrder = 0.0f;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;
    ProgramState* _programState = nullptr;
    // The ActionManager's record of this node's actions, or null.
    friend class ActionManager;
    ActionElement* _actionElement = nullptr;
    // The first of this node's event listeners, linked through them (see
    // EventListener), or null.
    friend class EventDispatcher;
    EventListener* _eventListeners = nullptr;
    mutable Mat4 _transform;
    mutable Mat4 _inverse;
};

inline void Node::prefetchHotLines(const Node* node) { prefetchLines<1>(node); }
inline void Node::prefetchVisitLines(const Node* node) { prefetchLines<2>(node); }
inline void Node::prefetchModelView(const Node* node) { prefetchLines<1>(&node->_modelViewTransform); }

} // namespace engine
