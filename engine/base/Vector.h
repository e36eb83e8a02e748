#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A vector of Ref-derived pointers that retains what it holds and releases
// it on removal. T is a pointer type, e.g. Vector<Node*>.
//
// Erasing moves whichever side of the erased place is shorter: the front
// side moves into a gap kept before the first element, so erasing near
// either end costs the same at any size.
template <class T>
class Vector {
    static_assert(std::is_pointer_v<T>, "engine::Vector holds pointers to Ref objects");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    explicit Vector(size_t capacity) { _data.reserve(capacity); }
    Vector(const Vector& other) : _data(other.begin(), other.end()) { retainAll(); }
    Vector(Vector&& other) noexcept : _data(std::move(other._data)), _head(std::exchange(other._head, 0)) {
        other._data.clear();
    }
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other) {
        if (this != &other) {
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
            _head = std::exchange(other._head, 0);
            other._data.clear();
        }
        return *this;
    }

    iterator begin() { return _data.begin() + offset(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin() + offset(); }
    const_iterator end() const { return _data.end(); }

    size_t size() const { return _data.size() - _head; }
    bool empty() const { return size() == 0; }
    size_t capacity() const { return _data.capacity() - _head; }
    void reserve(size_t n) { _data.reserve(_head + n); }

    // The object at index, or null when index is out of range.
    T at(size_t index) const { return index < size() ? _data[_head + index] : nullptr; }
    T front() const { return empty() ? nullptr : _data[_head]; }
    T back() const { return empty() ? nullptr : _data.back(); }

    bool contains(T object) const { return std::find(begin(), end(), object) != end(); }
    // Index of the first occurrence, or -1.
    long getIndex(T object) const {
        auto it = std::find(begin(), end(), object);
        return it == end() ? -1 : static_cast<long>(it - begin());
    }

    void pushBack(T object) {
        if (!object) return;
        object->retain();
        _data.push_back(object);
    }
    void pushBack(const Vector& other) {
        for (T object : other) pushBack(object);
    }
    void insert(size_t index, T object) {
        if (!object || index > size()) return;
        object->retain();
        _data.insert(begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    void popBack() {
        if (empty()) return;
        T last = _data.back();
        _data.pop_back();
        last->release();
    }
    // Removes the first occurrence (or all of them) of object.
    void eraseObject(T object, bool removeAll = false) {
        for (auto it = begin(); it != end();) {
            if (*it == object) {
                it = erase(it);
                if (!removeAll) return;
            } else {
                ++it;
            }
        }
    }
    iterator erase(iterator position) {
        T object = *position;
        size_t index = static_cast<size_t>(position - begin());
        if (index < size() - index - 1) {
            // The front side is shorter: it moves up into the gap.
            std::move_backward(begin(), position, position + 1);
            _data[_head++] = nullptr;
            if (_head > size()) dropGap();
        } else {
            _data.erase(position);
        }
        object->release();
        return begin() + static_cast<std::ptrdiff_t>(index);
    }
    void erase(size_t index) {
        if (index >= size()) return;
        erase(begin() + static_cast<std::ptrdiff_t>(index));
    }
    void clear() {
        std::vector<T> old;
        old.swap(_data);
        const size_t head = std::exchange(_head, 0);
        for (size_t i = head; i < old.size(); ++i) old[i]->release();
    }
    void swap(Vector& other) noexcept {
        _data.swap(other._data);
        std::swap(_head, other._head);
    }
    // Exchanges the positions of two held objects.
    void swap(T a, T b) {
        long ia = getIndex(a), ib = getIndex(b);
        if (ia >= 0 && ib >= 0) std::swap(_data[_head + ia], _data[_head + ib]);
    }
    void swap(size_t a, size_t b) {
        if (a < size() && b < size()) std::swap(_data[_head + a], _data[_head + b]);
    }
    void replace(size_t index, T object) {
        if (!object || index >= size()) return;
        object->retain();
        std::exchange(_data[_head + index], object)->release();
    }
    void reverse() { std::reverse(begin(), end()); }

    // The held objects in one std::vector (closing the gap first).
    const std::vector<T>& data() const {
        if (_head) dropGap();
        return _data;
    }

private:
    std::ptrdiff_t offset() const { return static_cast<std::ptrdiff_t>(_head); }
    void retainAll() {
        for (T object : *this) object->retain();
    }
    // Closes the gap once it is larger than the objects held, so erasing
    // stays amortised constant and the gap never outgrows the contents.
    void dropGap() const {
        _data.erase(_data.begin(), _data.begin() + offset());
        _head = 0;
    }

    // [0, _head) is the gap; data() may close it on a const Vector.
    mutable std::vector<T> _data;
    mutable size_t _head = 0;
};

} // namespace engine
