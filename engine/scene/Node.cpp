/*
 * Keeps a tree of nodes with lazily computed transforms and draws it in z order. Setters compare,
 * store and raise dirty flags; the work is done when a transform is asked for or when visit()
 * walks the tree. In a visit each shown node multiplies its parent's model-view by its own local
 * transform, draws the children with negative z, then itself, then the rest, and version counters
 * let a node whose inputs did not change skip the product. Adding and removing children drives the
 * lifecycle hooks, which resume and pause the node's callbacks, actions and listeners in the
 * Director's scheduler, action manager and event dispatcher. Opacity and colour are pushed down
 * the tree as soon as they are set.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <typeinfo>

#include "engine/actions/ActionManager.h"
#include "engine/base/BlockPool.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/renderer/ProgramState.h"

namespace engine {

namespace {

const char* const kTag = "Node";

// Shared by all nodes, so that every reorder moves a node behind its
// equal-z siblings.
unsigned s_orderOfArrival = 0;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// dst = parent * local, for the local 2D affine transform as a matrix
// (columns (a, b, 0, 0), (c, d, 0, 0), (0, 0, 1, 0), (tx, ty, 0, 1)): the
// same result as the full product, with the terms of zero left out.
inline void multiplyByAffine2D(const Mat4& parent, const AffineTransform& local, Mat4& dst) {
    const float* p = parent.m;
    const float a = local.a, b = local.b, c = local.c, d = local.d;
    const float tx = local.tx, ty = local.ty;
    // The result is built apart and copied at the end, so dst may be the same matrix as parent.
    float r[16];
    for (int row = 0; row < 4; ++row) {
        // For a parent that translates by (10, 20) and a local scale of 2 at (3, 4), the loop
        // gives 2 on the first two diagonal elements and a translation of (13, 24).
        r[row] = p[row] * a + p[4 + row] * b;
        r[4 + row] = p[row] * c + p[4 + row] * d;
        r[8 + row] = p[8 + row];
        r[12 + row] = p[row] * tx + p[4 + row] * ty + p[12 + row];
    }
    std::memcpy(dst.m, r, sizeof r);
}

// The translation column of multiplyByAffine2D alone, computed the same way.
inline void translateByAffine2D(const Mat4& parent, const AffineTransform& local, Mat4& dst) {
    // Right only when dst already holds the product for the same parent matrix and the same a, b,
    // c and d: its first three columns are left as they are.
    const float* p = parent.m;
    const float tx = local.tx, ty = local.ty;
    float r[4];
    for (int row = 0; row < 4; ++row) r[row] = p[row] * tx + p[4 + row] * ty + p[12 + row];
    std::memcpy(dst.m + 12, r, sizeof r);
}

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }
EventDispatcher* eventDispatcher() { return Director::getInstance()->getEventDispatcher(); }

// Nodes are made a line apart (their hot fields start on a cache line), in
// steps of a line up to the larger subclasses. Never destroyed: nodes
// released during process exit still return here.
BlockPool& nodePool() {
    static BlockPool* const pool = new BlockPool(64, 2048);
    return *pool;
}

// Every node is over-aligned, so a new of any node reaches the aligned forms
// below; a node without that would need the plain forms as well.
static_assert(alignof(Node) > __STDCPP_DEFAULT_NEW_ALIGNMENT__);

} // namespace

void* Node::operator new(size_t size, std::align_val_t alignment) {
    return nodePool().allocate(size, size_t(alignment));
}

void* Node::operator new(size_t size, std::align_val_t alignment, const std::nothrow_t& nothrow) noexcept {
    return nodePool().allocate(size, size_t(alignment), nothrow);
}

// The destructor is virtual, so deleting through a Node pointer passes the size of the real class,
// the same size that operator new was given for the block.
void Node::operator delete(void* block, size_t size, std::align_val_t alignment) noexcept {
    nodePool().deallocate(block, size, size_t(alignment));
}

// White is the neutral factor of the colour cascade: 255 times a component divided by 255 gives
// that component back.
Node::Node() : _realColor(Color3B::WHITE), _displayedColor(Color3B::WHITE) {}

Node* Node::create() {
    return createAutoreleased<Node>([](Node& node) { return node.init(); });
}

bool Node::init() { return true; }

// Children may outlive this node through other references, so their parent links are cleared here.
// They get no exit hooks and no cleanup on this path. The graph version moves only if some child
// loses its parent.
Node::~Node() {
    if (!_children.empty()) ++s_graphVersion;
    for (Node* child : _children) child->_parent = nullptr;
    if (_userObject) _userObject->release();
    if (_programState) _programState->release();
    // Targets are not retained by the scheduler or the dispatchers: make
    // sure none keeps this address.
    scheduler()->unscheduleAllForTarget(this);
    if (_eventListeners) EventDispatcher::removeListenersOfDestroyedNode(this);
}

// --- transform -----------------------------------------------------------

void Node::markLinearPartDirty() {
    // Two flags, because they are cleared at different times: computeLinearPart clears the first
    // as soon as anyone asks for the transform, while the second must last until the next
    // model-view update, which would otherwise refresh the translation alone.
    _linearPartDirty = true;
    _linearChangedSinceModelView = true;
    markTransformDirty();
}

void Node::setPosition(const Vec2& position) {
    // Setting an equal value leaves the node clean, so its next visit can skip the product. A real
    // change marks the transform but not the linear part, which lets that visit recompute the
    // translation column alone.
    if (position == _position) return;
    _position = position;
    markTransformDirty();
}

void Node::setPosition(float x, float y) { setPosition(Vec2(x, y)); }

void Node::getPosition(float* x, float* y) const {
    if (x) *x = _position.x;
    if (y) *y = _position.y;
}

void Node::setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
void Node::setPositionY(float y) { setPosition(Vec2(_position.x, y)); }

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == _anchorPoint) return;
    _anchorPoint = anchor;
    // Kept in points so that the transform need not multiply again: a 200 x 100 node with anchor
    // (0.5, 0.5) stores (100, 50). setContentSize must refresh it too. The anchor affects only the
    // translation, so the linear part stays valid.
    _anchorPointInPoints = Vec2(_contentSize.width * anchor.x, _contentSize.height * anchor.y);
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == _ignoreAnchorPointForPosition) return;
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == _contentSize) return;
    _contentSize = size;
    _anchorPointInPoints = Vec2(size.width * _anchorPoint.x, size.height * _anchorPoint.y);
    // Makes the next visit add FLAGS_CONTENT_SIZE_DIRTY to the flags that the node's draw and its
    // children receive.
    _contentSizeDirty = true;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == _scaleX && scaleY == _scaleY) return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    markLinearPartDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    // Both axes have to match before the call can be skipped, since setRotationSkewX and
    // setRotationSkewY may have set them apart.
    if (degrees == _rotationX && degrees == _rotationY) return;
    _rotationX = _rotationY = degrees;
    markLinearPartDirty();
}

void Node::setRotationSkewX(float degrees) {
    if (degrees == _rotationX) return;
    _rotationX = degrees;
    markLinearPartDirty();
}

void Node::setRotationSkewY(float degrees) {
    if (degrees == _rotationY) return;
    _rotationY = degrees;
    markLinearPartDirty();
}

void Node::setSkewX(float degrees) {
    if (degrees == _skewX) return;
    _skewX = degrees;
    markLinearPartDirty();
}

void Node::setSkewY(float degrees) {
    if (degrees == _skewY) return;
    _skewY = degrees;
    markLinearPartDirty();
}

void Node::computeLinearPart() const {
    // Rotation (clockwise, per axis) times scale, then skew. Without
    // skew rotation both axes share one angle: one sine and cosine.
    const float rx = -radians(_rotationX);
    // The angle was negated because positive degrees turn clockwise while y points up. At 90
    // degrees and scale 1 this gives a = 0, b = -1, c = 1, d = 0, so the point (1, 0) goes to (0,
    // -1).
    const float cosX = std::cos(rx), sinX = std::sin(rx);
    float cosY = cosX, sinY = sinX;
    if (_rotationY != _rotationX) {
        const float ry = -radians(_rotationY);
        cosY = std::cos(ry);
        sinY = std::sin(ry);
    }
    float a = cosY * _scaleX;
    float b = sinY * _scaleX;
    float c = -sinX * _scaleY;
    float d = cosX * _scaleY;
    if (_skewX != 0.0f || _skewY != 0.0f) {
        const float kx = std::tan(radians(_skewX));
        const float ky = std::tan(radians(_skewY));
        // Each new column mixes both old ones, so the results wait in temporaries. With a skew x
        // of 45 degrees on an unrotated node of scale 1, kx is 1 and the second column becomes (1,
        // 1): the point (0, 1) moves to (1, 1).
        const float na = a + c * ky, nb = b + d * ky;
        const float nc = a * kx + c, nd = b * kx + d;
        a = na;
        b = nb;
        c = nc;
        d = nd;
    }
    _local.a = a, _local.b = b, _local.c = c, _local.d = d;
    _linearPartDirty = false;
}

const Mat4& Node::getNodeToParentTransform() const {
    // Has to come before the test below, because recomputing _local is what sets _matrixBehind.
    // The 4 x 4 copy is filled only on request; the visit of a plain node works from _local and
    // does without it.
    updateLocalTransform();
    if (_matrixBehind) {
        // The other elements keep the identity's values.
        float* m = _transform.m;
        m[0] = _local.a, m[1] = _local.b, m[4] = _local.c, m[5] = _local.d;
        m[12] = _local.tx, m[13] = _local.ty;
        _matrixBehind = false;
    }
    return _transform;
}

AffineTransform Node::getNodeToParentAffineTransform() const {
    return Mat4ToAffineTransform(getNodeToParentTransform());
}

const Mat4& Node::getParentToNodeTransform() const {
    // Fetched before _inverseDirty is read: bringing the local transform up to date sets that flag
    // again. The inverse is then kept until the next change.
    const Mat4& forward = getNodeToParentTransform();
    if (_inverseDirty) {
        _inverse = forward.getInversed();
        _inverseDirty = false;
    }
    return _inverse;
}

AffineTransform Node::getParentToNodeAffineTransform() const {
    return Mat4ToAffineTransform(getParentToNodeTransform());
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    // Each ancestor is multiplied in from the left, up to the root. Nothing is cached between
    // calls, so the cost grows with the depth, but the result reflects current setters even if no
    // visit has run since.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getNodeToWorldAffineTransform() const { return Mat4ToAffineTransform(getNodeToWorldTransform()); }

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

AffineTransform Node::getWorldToNodeAffineTransform() const { return Mat4ToAffineTransform(getWorldToNodeTransform()); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    // Multiplies the whole chain of ancestors and inverts the product on every call.
    return PointApplyAffineTransform(worldPoint, getWorldToNodeAffineTransform());
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return PointApplyAffineTransform(nodePoint, getNodeToWorldAffineTransform());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // With an anchor of (50, 50) in points, the node-space point (50, 50) comes out as (0, 0).
    // convertToWorldSpaceAR adds the same offset back before it converts.
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    // The size comes from the virtual getter, so a subclass that overrides it decides the
    // rectangle, while the anchor in points is computed from the stored _contentSize.
    return RectApplyAffineTransform(Rect(0, 0, size.width, size.height), getNodeToParentAffineTransform());
}

// --- appearance and identity ---------------------------------------------

void Node::setVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    // The visit of a hidden node returns before it updates anything. Marking the transform on
    // showing makes the next visit recompute the model-view and pass FLAGS_TRANSFORM_DIRTY down to
    // the children.
    if (visible) markTransformDirty();
}

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) return;
    if (_parent) {
        // The parent has to do it, since its list then needs sorting and the node a new arrival
        // number. Without a parent the value just waits for addChild(child), which reads it. An
        // equal z returned above, so this setter does not move a node behind its equal-z siblings,
        // whereas reorderChild does.
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::setGlobalZOrder(float z) { _globalZOrder = z; }

void Node::setUserObject(Ref* object) {
    if (object == _userObject) return;
    // Retained before the old object is released: if the old one held the last reference to the
    // new one, the other order could destroy it too early.
    if (object) object->retain();
    if (_userObject) _userObject->release();
    _userObject = object;
}

void Node::setOpacity(uint8_t opacity) {
    // The displayed value set here is provisional; the call below recomputes it with the parent's
    // factor, tells updateColor and carries it to the children.
    _realOpacity = _displayedOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    uint8_t parentOpacity = 255;
    // A parent that does not cascade counts as fully opaque, whatever its own opacity.
    if (_parent && _parent->isCascadeOpacityEnabled()) {
        parentOpacity = _parent->getDisplayedOpacity();
    }
    // A plain node's own function, called directly.
    if (_plainClass) {
        Node::updateDisplayedOpacity(parentOpacity);
    } else {
        updateDisplayedOpacity(parentOpacity);
    }
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Computed in int, where the largest product, 65025, fits, and rounded down: an opacity of 128
    // under a parent at 128 shows as 16384 / 255 = 64. A parent value of 255 leaves the own
    // opacity exact.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (!_plainClass) updateColor();
    if (!_cascadeOpacityEnabled) return;
    // Children receive the displayed value, not the own one, so the factors build up level by
    // level until a node with cascading off ends the recursion.
    for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == _cascadeOpacityEnabled) return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
        return;
    }
    _displayedOpacity = _realOpacity;
    updateColor();
    // The flag is already off, so updateDisplayedOpacity on this node would stop before its
    // children. They are told 255 directly, which takes this node's factor out of them and of
    // whatever they cascade to.
    for (Node* child : _children) child->updateDisplayedOpacity(255);
}

void Node::setColor(const Color3B& color) {
    _realColor = _displayedColor = color;
    updateCascadeColor();
}

void Node::updateCascadeColor() {
    Color3B parentColor = Color3B::WHITE;
    // White stands for no tint and is used for a root or below a parent that does not cascade
    // colour.
    if (_parent && _parent->isCascadeColorEnabled()) parentColor = _parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled and rounded down on its own: 200 under a parent channel of 100 shows
    // as 20000 / 255 = 78.
    _displayedColor.r = static_cast<uint8_t>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<uint8_t>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<uint8_t>(_realColor.b * parentColor.b / 255);
    updateColor();
    if (!_cascadeColorEnabled) return;
    for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == _cascadeColorEnabled) return;
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
        return;
    }
    _displayedColor = _realColor;
    updateColor();
    for (Node* child : _children) child->updateDisplayedColor(Color3B::WHITE);
}

void Node::setProgramState(ProgramState* state) {
    if (state == _programState) return;
    if (state) state->retain();
    if (_programState) _programState->release();
    _programState = state;
}

void Node::setGLProgram(GLProgram* program) {
    if (!program) {
        setProgramState(nullptr);
        return;
    }
    // A state that already uses this program is kept, so uniforms set on that state are not
    // swapped for the shared one's.
    if (_programState && _programState->getGLProgram() == program) return;
    setProgramState(ProgramState::getOrCreateWithGLProgram(program));
}

GLProgram* Node::getGLProgram() const { return _programState ? _programState->getGLProgram() : nullptr; }

// --- children ------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

// A null child gets placeholder values here and in the overload above, so that it reaches
// insertChildHelper, which logs and refuses it.
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_tag : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    insertChildHelper(_children, _reorderChildDirty, child, localZOrder, tag, "", true);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    // Leaves the child's tag as it was: with setTag false the INVALID_TAG passed here is ignored.
    // The overload with a tag likewise leaves the name alone.
    insertChildHelper(_children, _reorderChildDirty, child, localZOrder, INVALID_TAG, name, false);
}

bool Node::insertChildHelper(Vector<Node*>& list, bool& reorderDirty, Node* child, int localZOrder, int tag,
                             const std::string& name, bool setTag) {
    if (!child) {
        log(LOG_ERROR, kTag, "addChild: null child");
        return false;
    }
    if (child->_parent) {
        log(LOG_ERROR, kTag, "addChild: the child already has a parent");
        return false;
    }
    // The walk starts at this node itself, so adding a node to itself is refused as well. A cycle
    // would make every walk up the parents or down the children endless.
    for (const Node* p = this; p; p = p->_parent) {
        if (p == child) {
            log(LOG_ERROR, kTag, "addChild: a node cannot be its own descendant");
            return false;
        }
    }

    list.pushBack(child);
    reorderDirty = true;
    setChildOrder(child, localZOrder);
    if (setTag) {
        child->_tag = tag;
    } else {
        child->_name = name;
    }
    // True for the exact class only; a subclass that overrides nothing still counts as not plain.
    // It cannot be found out in Node's constructor, where typeid gives Node for every subclass.
    child->_plainClass = typeid(*child) == typeid(Node);
    child->setParent(this);

    if (_running) {
        // List, order and parent are set by now, so the child's hooks see it in place. While a
        // transition is still running, the child gets the finish call later, together with its
        // siblings.
        child->onEnter();
        if (_transitionFinished) child->onEnterTransitionDidFinish();
    }
    // Recomputes from this node down, so all its children are updated again and not just the new
    // one. With cascading off the child keeps its displayed values.
    if (_cascadeColorEnabled) updateCascadeColor();
    if (_cascadeOpacityEnabled) updateCascadeOpacity();
    return true;
}

void Node::setChildOrder(Node* child, int localZOrder) {
    ++s_graphVersion;
    child->_localZOrder = localZOrder;
    // The counter rises before use, so the child sorts last among equal z. If A arrived as 1 and B
    // as 2, reordering A at the same z makes it 3 and the order becomes B, A.
    child->_orderOfArrival = ++s_orderOfArrival;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::setParent(Node* parent) {
    ++s_graphVersion;
    _parent = parent;
    // The version last seen came from the former parent, and the new parent's count may happen to
    // be equal. This flag stops updateModelViewInline from taking that as the same matrix and
    // refreshing the translation alone.
    _linearChangedSinceModelView = true;
    markTransformDirty();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    // The parent link is not enough: insertChildHelper can put a child into another list, and such
    // a child has this parent without being in _children.
    if (!child || child->_parent != this || findChild(_children, child) < 0) return;
    detachChildHelper(_children, child, cleanup);
}

long Node::findChild(const Vector<Node*>& list, const Node* child) {
    // In a list of five the order is 0, 4, 1, 3, 2. An empty list skips the loop and gives -1.
    for (size_t front = 0, back = list.size(); front < back;) {
        if (list.at(front) == child) return long(front);
        if (list.at(--back) == child) return long(back);
        ++front;
    }
    return -1;
}

void Node::detachChildHelper(Vector<Node*>& list, Node* child, bool cleanup) {
    // Held until it has left the list: hooks may drop other references.
    child->retain();
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Runs after the exit hooks and while the parent link still stands. Without cleanup, the pause
    // done by onExit is what keeps the child's callbacks and actions from running.
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
    // Searched only now, since the hooks above may have shifted the list or already taken the
    // child out of it.
    const long index = findChild(list, child);
    if (index >= 0) list.erase(size_t(index));
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) { detachAllChildren(_children, cleanup); }

void Node::detachAllChildren(Vector<Node*>& list, bool cleanup) {
    Vector<Node*> children;
    // Hooks that add or remove children now work on the emptied member list and cannot disturb the
    // loop. The local list holds the children until the function returns.
    children.swap(list);
    for (Node* child : children) {
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->setParent(nullptr);
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child) return;
    // Only marks the list. The sort waits for the next sortAllChildren, so many reorders in one
    // frame cost a single sort.
    _reorderChildDirty = true;
    setChildOrder(child, localZOrder);
}

void Node::sortNodes(Vector<Node*>& list) {
    // std::sort does not keep equal elements in order, so the arrival number has to settle ties.
    std::sort(list.begin(), list.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
}

void Node::sortAllChildren() {
    if (!_reorderChildDirty) return;
    sortNodes(_children);
    _reorderChildDirty = false;
}

// --- lifecycle -----------------------------------------------------------

void Node::onEnter() {
    // Both flags are set before the children enter. A child added by a hook meanwhile is entered
    // by insertChildHelper and is missing from the copy below, so it does not enter twice; it gets
    // the finish call later with the others.
    _transitionFinished = false;
    _running = true;
    resume();
    // A copy: hooks may add or remove children.
    const Vector<Node*> children(_children);
    for (Node* child : children) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the loop, so that a child added by one of the hooks gets its finish call on
    // insertion.
    _transitionFinished = true;
    const Vector<Node*> children(_children);
    for (Node* child : children) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    const Vector<Node*> children(_children);
    for (Node* child : children) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // This node is paused and no longer running before its children exit, so a child added by one
    // of their hooks is not entered.
    pause();
    _running = false;
    _transitionFinished = false;
    const Vector<Node*> children(_children);
    for (Node* child : children) child->onExit();
}

// Covers the whole subtree but leaves the tree as it is: the children stay attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher()->removeEventListenersForTarget(this);
    const Vector<Node*> children(_children);
    for (Node* child : children) child->cleanup();
}

// --- actions -------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log(LOG_ERROR, kTag, "runAction: null action");
        return nullptr;
    }
    // On a node that is not running the action starts paused; resume(), called from onEnter, sets
    // it going.
    actionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actionManager()->getNumberOfRunningActionsInTarget(this); }

size_t Node::getNumberOfRunningActionsByTag(int tag) const {
    return actionManager()->getNumberOfRunningActionsByTag(this, tag);
}

// --- scheduled callbacks -------------------------------------------------

void Node::schedule(const std::function<void(float)>& fn, const std::string& key) {
    schedule(fn, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& fn, float interval, const std::string& key) {
    schedule(fn, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The other schedule overloads and scheduleOnce end here. As with actions, a callback of a
    // node that is not running starts paused.
    scheduler()->schedule(fn, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& fn, float delay, const std::string& key) {
    // A repeat of 0 means one run, after the delay.
    schedule(fn, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }
void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) { scheduler()->scheduleUpdate(this, priority, !_running); }

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }
void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    eventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    eventDispatcher()->resumeEventListenersForTarget(this);
}

// --- drawing -------------------------------------------------------------

[[gnu::always_inline]] inline uint32_t Node::updateModelViewInline(const Mat4& parentTransform, bool underParent) {
    // Called under the parent's model-view again only when that matrix or
    // this node's transform changed: the product changes. Under any other
    // matrix it is compared with the last one.
    const bool changed = underParent && _modelViewUnderParent;
    // Under the same parent matrix as last time, with the same rotation,
    // scale and skew, the first three columns come out as they are.
    const bool translationOnly =
        changed && !_linearChangedSinceModelView && _parentVersionSeen == _parent->_modelViewVersion;
    // Written only when it changes, so that a still node's lines stay clean.
    if (_modelViewUnderParent != underParent) _modelViewUnderParent = underParent;
    // Cleared once translationOnly has read it: the product below takes in whatever had changed.
    _linearChangedSinceModelView = false;
    if (underParent) _parentVersionSeen = _parent->_modelViewVersion;

    // Node's own transform is the 2D affine _local, so only its linear part
    // and translation take part. A subclass may give a matrix of its own.
    const Mat4* local = nullptr;
    // A plain node needs only _local brought up to date, so its 4 x 4 copy is not filled.
    if (_plainClass) {
        updateLocalTransform();
    } else {
        local = &getNodeToParentTransform();
        // A subclass that hands out Node's own matrix still has a 2D affine transform, so it may
        // take the shorter product as well.
        if (local == &_transform) local = nullptr;
    }
    if (changed && !local) {
        if (translationOnly) {
            // The first three columns depend on the parent matrix and on a to d, none of which
            // changed. Under a parent of scale 2, moving x from 10 to 15 takes the translation
            // from 20 to 30 and leaves the rest.
            translateByAffine2D(parentTransform, _local, _modelViewTransform);
        } else {
            multiplyByAffine2D(parentTransform, _local, _modelViewTransform);
        }
    } else {
        Mat4 modelView;
        if (!local) {
            multiplyByAffine2D(parentTransform, _local, modelView);
        } else {
            Mat4::multiply(parentTransform, *local, &modelView);
        }
        // Returning without raising the version tells the children that this matrix still stands,
        // so they can keep their own model-views.
        if (!changed && modelView == _modelViewTransform) return 0;
        _modelViewTransform = modelView;
    }
    // Children compare this count with the one they last saw, so each write to _modelViewTransform
    // must raise it, or they would keep stale matrices.
    ++_modelViewVersion;
    return FLAGS_TRANSFORM_DIRTY;
}

uint32_t Node::updateModelView(const Mat4& parentTransform, bool underParent) {
    return updateModelViewInline(parentTransform, underParent);
}

[[gnu::always_inline]] inline void Node::visitPlainLeaf(const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    processParentFlagsWith<true>(parentTransform, parentFlags);
    if (_transformChangedSinceVisit) _transformChangedSinceVisit = false;
}

size_t Node::firstNonNegative(const Vector<Node*>& list) {
    // Needs a sorted list. For z values -2, -1, 0, 3 the result is 2; with all of them negative it
    // is the size of the list.
    size_t i = 0;
    while (i < list.size() && list.at(i)->_localZOrder < 0) ++i;
    return i;
}

void Node::visitRange(const Vector<Node*>& list, size_t from, size_t to, Renderer* renderer, uint32_t flags) {
    // Siblings of a long list are visited one after the other: the first
    // lines of those a few places ahead are loaded while this one is
    // visited, and, closer, the model-views of those whose visit will
    // compute them again.
    constexpr size_t kAhead = 6, kModelViewAhead = 2;
    const bool loadAhead = list.size() >= kPrefetchWalksFrom;
    for (size_t i = from;;) {
        // Bounds read again after every visit that may run other code: a
        // child's draw may change the list. A plain leaf's visit runs none.
        const size_t size = list.size();
        const size_t end = std::min(to, size);
        if (i >= end) return;
        // The raw pointer holds only while the list is unchanged, so it is taken again each time
        // round the outer loop.
        Node* const* children = &*list.begin();
        for (; i < end; ++i) {
            if (loadAhead) {
                if (i + kAhead < size) prefetchVisitLines(children[i + kAhead]);
                if (i + kModelViewAhead < size) {
                    const Node* next = children[i + kModelViewAhead];
                    if (next->_transformUpdated || next->_parentVersionSeen != _modelViewVersion) {
                        prefetchModelView(next);
                    }
                }
            }
            Node* child = children[i];
            // i still points at this child after the break, and the code below the loop gives it a
            // full visit.
            if (!child->_plainClass || !child->_children.empty()) break;
            // The short way: a plain node without children draws nothing,
            // so it needs neither the matrix stack nor a draw call.
            child->visitPlainLeaf(_modelViewTransform, flags);
        }
        if (i >= end) return;
        // i moves on before the child's code runs, since that code may change the list.
        Node* child = children[i++];
        if (child->_plainClass) {
            child->Node::visit(renderer, _modelViewTransform, flags);
        } else {
            child->visit(renderer, _modelViewTransform, flags);
        }
    }
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    // Comes before the push and the draw because it brings _modelViewTransform up to date.
    const uint32_t flags = processParentFlags(parentTransform, parentFlags);

    Director* director = Director::getInstance();
    // Paired with popMatrix below; a return between the two would leave the stack one matrix too
    // deep.
    director->pushMatrixReference(MATRIX_STACK_MODELVIEW, _modelViewTransform);

    if (_children.empty()) {
        draw(renderer, _modelViewTransform, flags);
    } else {
        // Must come before the split, which firstNonNegative finds only in a sorted list. With z
        // values -1, 0, 2 the split is 1: one child, then this node, then the other two.
        sortAllChildren();
        const size_t split = firstNonNegative(_children);
        // visitRange hands the children _modelViewTransform itself, not a copy: processParentFlags
        // compares addresses to learn that a node is visited under its own parent.
        visitRange(_children, 0, split, renderer, flags);
        draw(renderer, _modelViewTransform, flags);
        visitRange(_children, split, _children.size(), renderer, flags);
    }

    director->popMatrix(MATRIX_STACK_MODELVIEW);
    // Cleared last, so that hasTransformChangedSinceLastVisit still answers true inside draw.
    if (_transformChangedSinceVisit) _transformChangedSinceVisit = false;
}

void Node::visit() {
    Director* director = Director::getInstance();
    // A copy: visiting pushes onto the same stack.
    const Mat4 parentTransform = director->getMatrix(MATRIX_STACK_MODELVIEW);
    // The matrix is a local copy, so its address matches no parent's: this node compares its new
    // model-view with the last one instead of relying on versions. The flag reaches every node
    // visited below, though each still decides for itself whether to recompute.
    visit(director->getRenderer(), parentTransform, FLAGS_TRANSFORM_DIRTY);
}

} // namespace engine
