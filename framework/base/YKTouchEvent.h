#pragma once

#include <cstdint>

namespace engine {
class Touch;
} // namespace engine

class YKBase;

// What a touch hook is told about the touch it is called for. Made for one
// hook call and deleted right after it: hooks must not keep it.
struct YKTouchEvent {
    // Touch point in the space of the node's parent; for the drag hooks the
    // position the node is about to take.
    float x = 0.0f;
    float y = 0.0f;
    // x and y minus the start point in parent space.
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    // World point minus the world start point.
    float offsetWorldX = 0.0f;
    float offsetWorldY = 0.0f;
    // Largest absolute world offsets since the touch began, this event included.
    float maxOffsetWorldX = 0.0f;
    float maxOffsetWorldY = 0.0f;
    // World point minus the world point of the previous move (0 at began).
    float deltaWorldX = 0.0f;
    float deltaWorldY = 0.0f;
    // World point minus the point where the drag last changed direction.
    float turnOffsetWorldX = 0.0f;
    float turnOffsetWorldY = 0.0f;
    // Milliseconds since the touch began.
    int64_t elapsed = 0;
    engine::Touch* touch = nullptr;
    YKBase* base = nullptr;

    // Whether the touch still counts as a click (kept by the node).
    bool isClick() const;
    void setIsClick(bool click);

    // Drag-out tests: along, across and distance in world points. A drag
    // counts as out along an axis when it went further than distance along
    // it, never further than across the other way, and is steeper than
    // along / across.
    bool isDragOutLeft(float along, float across, float distance) const;
    bool isDragOutRight(float along, float across, float distance) const;
    bool isDragOutLeftRight(float along, float across, float distance) const;
    bool isDragOutUp(float along, float across, float distance) const;
    bool isDragOutDown(float along, float across, float distance) const;
    bool isDragOutUpDown(float along, float across, float distance) const;
    bool isDragOut(float along, float across, float distance) const;
};
