/*
 * Keeps key frames sorted by index and, at each step, finds the governing one by binary search,
 * enters it if it is new and applies the progress toward the next. _currentKeyFrame does not own
 * its frame, so changes to the frames or the node clear it, which also forces a fresh onEnter.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>

#include "engine/base/CreateAutoreleased.h"

namespace engine::timeline {

Timeline* Timeline::create() { return createAutoreleased<Timeline>(noInit); }

Timeline::~Timeline() {
    // Frames may outlive the timeline through other references, so they must not keep pointing at
    // it.
    for (Frame* frame : _frames) {
        frame->setNode(nullptr);
        frame->setTimeline(nullptr);
    }
}

Timeline* Timeline::clone() const {
    Timeline* copy = create();
    copy->_actionTag = _actionTag;
    for (Frame* frame : _frames) copy->addFrame(frame->clone());
    return copy;
}

void Timeline::addFrame(Frame* frame) {
    if (!frame || _frames.contains(frame)) return;
    const auto& frames = _frames.data();
    // Searching for the first greater index puts a new frame behind its equals: adding 10 to 0,
    // 10, 20 inserts at position 2.
    auto at = std::upper_bound(frames.begin(), frames.end(), frame->getFrameIndex(),
                               [](int index, const Frame* f) { return index < f->getFrameIndex(); });
    _frames.insert(static_cast<size_t>(at - frames.begin()), frame);
    frame->setTimeline(this);
    frame->setNode(_node.get());
    // The new frame may now follow the current one, which was entered with a different next frame.
    _currentKeyFrame = nullptr;
}

void Timeline::removeFrame(Frame* frame) {
    if (!frame || !_frames.contains(frame)) return;
    // Detach before erasing, as the erase may drop the last reference to the frame.
    frame->setNode(nullptr);
    frame->setTimeline(nullptr);
    _currentKeyFrame = nullptr;
    _frames.eraseObject(frame);
}

void Timeline::setNode(Node* node) {
    _node = node;
    for (Frame* frame : _frames) frame->setNode(node);
    _currentKeyFrame = nullptr;
}

void Timeline::stepToFrame(int frameIndex) {
    if (_frames.empty() || !_node) return;
    const auto& frames = _frames.data();
    // The last key frame at or before frameIndex; the first one before that.
    auto after = std::upper_bound(frames.begin(), frames.end(), frameIndex,
                                  [](int index, const Frame* f) { return index < f->getFrameIndex(); });
    // With keys at 0, 10 and 20, index 15 finds position 2 and so picks 1; index -5 finds position
    // 0 and stays there.
    size_t current = after == frames.begin() ? 0 : static_cast<size_t>(after - frames.begin()) - 1;
    // Listeners called from the frames may change this timeline: hold both frames.
    RefPtr<Frame> from = frames[current];
    RefPtr<Frame> to = _frames.at(current + 1);
    RefPtr<Timeline> self = this;

    // Before the first key frame its values hold, and the frame is entered
    // again once it is actually reached.
    int fromIndex = from->getFrameIndex();
    bool early = frameIndex < fromIndex;
    if (from.get() != _currentKeyFrame || early != _enteredEarly) {
        // Recorded before onEnter, so that a listener changing the timeline can clear it without
        // being overwritten afterwards.
        _currentKeyFrame = from.get();
        _enteredEarly = early;
        from->onEnter(to.get(), frameIndex);
    }
    // A listener may have removed the frame during onEnter, which leaves it without a node.
    if (to && frameIndex >= fromIndex && from->getNode()) {
        // The search puts the next index above frameIndex, so the span is at least 1: keys 10 and
        // 20 at step 15 give 0.5.
        int span = to->getFrameIndex() - fromIndex;
        from->apply(static_cast<float>(frameIndex - fromIndex) / static_cast<float>(span));
    }
}

} // namespace engine::timeline
