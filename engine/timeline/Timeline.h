#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "engine/timeline/Frame.h"

namespace engine::timeline {

class ActionTimeline;

// The key frames of one property of one node, kept sorted by frame index
// (frames of equal index keep the order they were added in).
//
// stepToFrame(i) makes the last key frame at or before i current; whenever
// that key frame changes, forwards or backwards, it calls its
// onEnter(next key frame, i); then, when the frame tweens and a next key frame
// exists, it applies the progress between the two. Before the first key frame
// that frame is entered with i below its index (its values hold from frame
// 0), and entered again when i reaches it.
class Timeline : public Ref {
public:
    static Timeline* create();
    ~Timeline() override;

    // A copy with the action tag and clones of every frame; no node.
    Timeline* clone() const;

    void addFrame(Frame* frame);
    void removeFrame(Frame* frame);
    const Vector<Frame*>& getFrames() const { return _frames; }

    // Moves to frameIndex; nothing happens without frames or node.
    void stepToFrame(int frameIndex);
    // Forgets the current key frame, so the next step enters one again.
    void resetKeyFrame() { _currentKeyFrame = nullptr; }
    Frame* getCurrentKeyFrame() const { return _currentKeyFrame; }

    // The node the frames act on, retained; binding a node re-enters the
    // key frame at the next step.
    void setNode(Node* node);
    Node* getNode() const { return _node.get(); }

    // Set before the timeline is added to an action (the action files it by tag).
    void setActionTag(int tag) { _actionTag = tag; }
    int getActionTag() const { return _actionTag; }

    // Set by ActionTimeline::addTimeline and removeTimeline.
    void setActionTimeline(ActionTimeline* action) { _actionTimeline = action; }
    ActionTimeline* getActionTimeline() const { return _actionTimeline; }

private:
    friend class engine::Creation;
    Timeline() = default;

    Vector<Frame*> _frames;
    Frame* _currentKeyFrame = nullptr;
    bool _enteredEarly = false; // the current key frame was entered before its index
    RefPtr<Node> _node;
    int _actionTag = 0;
    ActionTimeline* _actionTimeline = nullptr;
};

} // namespace engine::timeline
