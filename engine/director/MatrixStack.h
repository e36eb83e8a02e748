#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Mat4.h"

namespace engine {

// A stack of matrices that always holds at least its top (the identity
// after reset). An entry is either a matrix of the stack's own or a
// reference to a matrix its pusher keeps alive and unchanged until it pops
// the entry: a visit pushes every node's model-view that way, without a
// copy. Loading or multiplying a referenced top gives the stack a matrix of
// its own there and leaves the referenced one as it is.
class MatrixStack {
public:
    MatrixStack() { reset(); }

    // Pushes a copy of the top.
    void push() { pushOwn(top()); }
    void push(const Mat4& mat) { pushOwn(mat); }
    void pushReference(const Mat4& mat) { _entries.push_back(&mat); }
    // False, and nothing popped, when only the top is left.
    bool pop() {
        if (_entries.size() <= 1) return false;
        _entries.pop_back();
        return true;
    }

    const Mat4& top() const {
        const Mat4* referenced = _entries.back();
        return referenced ? *referenced : _own[_entries.size() - 1];
    }
    void load(const Mat4& mat) {
        const Mat4 copy = mat; // mat may be the top itself
        ownTop() = copy;
    }
    void multiply(const Mat4& mat) {
        const Mat4 product = top() * mat;
        ownTop() = product;
    }

    void reset() {
        _entries.assign(1, nullptr);
        _own.assign(1, Mat4::IDENTITY);
    }

private:
    // The stack's own matrix at depth `index`.
    Mat4& ownAt(size_t index) {
        if (_own.size() <= index) _own.resize(index + 1);
        return _own[index];
    }
    Mat4& ownTop() {
        _entries.back() = nullptr;
        return ownAt(_entries.size() - 1);
    }
    void pushOwn(const Mat4& mat) {
        const Mat4 copy = mat; // mat may lie in _own, which may move
        ownAt(_entries.size()) = copy;
        _entries.push_back(nullptr);
    }

    // Null where the entry is the stack's own matrix, at the same depth in _own.
    std::vector<const Mat4*> _entries;
    std::vector<Mat4> _own;
};

} // namespace engine
