// The canvas's undo stack of picture snapshots.
#include <algorithm>

#include "YKCanvas.h"
#include "engine/base/Log.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/renderer/Image.h"

using namespace engine;

namespace {
constexpr const char* kTag = "YKUtils";
}

void YKCanvas::doEventUndoChanged(CanvasUndoType type) {
    if (_onUndoChanged) _onUndoChanged(this, type);
}

void YKCanvas::dropUndoImages() {
    for (Image* image : _undo) image->release();
    _undo.clear();
}

void YKCanvas::setEnableUndo(bool enable, int capacity, const std::vector<Image*>* images) {
    dropUndoImages();
    _undoOn = enable;
    _undoCapacity = capacity;
    if (!enable) return;
    if (images) {
        for (Image* image : *images) {
            if (!image) continue;
            image->retain();
            _undo.push_back(image);
        }
        // A longer list keeps its newest images (at its end), as many as fit.
        const size_t keep = size_t(std::max(capacity, 0));
        if (_undo.size() > keep) {
            const auto oldest = _undo.begin() + std::ptrdiff_t(_undo.size() - keep);
            for (auto it = _undo.begin(); it != oldest; ++it) (*it)->release();
            _undo.erase(_undo.begin(), oldest);
        }
    } else if (capacity > 0) {
        _undo.reserve(size_t(capacity));
    }
}

void YKCanvas::pushUndo() {
    if (!_undoOn || !_render || _undoCapacity <= 0) return;
    // The snapshot comes first, so that a failed one drops nothing.
    Image* image = _render->newImage(false);
    if (!image) {
        log(LOG_DEBUG, kTag, "%s: %s", "pushUndo", "get render image failed.");
        return;
    }
    bool dropped = false;
    if (!_undo.empty() && int(_undo.size()) >= _undoCapacity) {
        _undo.front()->release();
        _undo.erase(_undo.begin());
        dropped = true;
        log(LOG_DEBUG, kTag, "%s: %s %d", "pushUndo", "pop first:", int(_undo.size()));
    }
    image->retain();
    _undo.push_back(image);
    doEventUndoChanged(dropped ? CANVAS_UNDO_PUSHED_DROPPED_OLDEST : CANVAS_UNDO_PUSHED);
    log(LOG_DEBUG, kTag, "%s: %s %d", "pushUndo", "push undo:", int(_undo.size()));
}

bool YKCanvas::undo() {
    if (!_undoOn || _undo.empty() || !_render) return false;
    log(LOG_DEBUG, kTag, "%s: %s %d", "undo", "undo:", int(_undo.size()));
    Image* image = _undo.back();
    // Replacing the content also tells the picture that its texture changed.
    // A snapshot of another size (taken before a resize) restores nothing
    // and stays on the stack.
    if (!_render->replaceContentWithImage(image)) return false;
    _render->getTexture()->setAntiAliasTexParameters();
    _undo.pop_back();
    image->release();
    doEventUndoChanged(CANVAS_UNDO_RESTORED);
    return true;
}

void YKCanvas::clearUndo(bool notify) {
    dropUndoImages();
    if (notify) doEventUndoChanged(CANVAS_UNDO_CLEARED);
}

void YKCanvas::releaseUndoTextures() {
    dropUndoImages();
    _undoOn = false;
}
