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
template <class T>
class Vector {
    static_assert(std::is_pointer_v<T>, "engine::Vector holds pointers to Ref objects");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    explicit Vector(size_t capacity) { _data.reserve(capacity); }
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) {}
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
            other._data.clear();
        }
        return *this;
    }

    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    size_t capacity() const { return _data.capacity(); }
    void reserve(size_t n) { _data.reserve(n); }

    // The object at index, or null when index is out of range.
    T at(size_t index) const { return index < _data.size() ? _data[index] : nullptr; }
    T front() const { return _data.empty() ? nullptr : _data.front(); }
    T back() const { return _data.empty() ? nullptr : _data.back(); }

    bool contains(T object) const {
        return std::find(_data.begin(), _data.end(), object) != _data.end();
    }
    // Index of the first occurrence, or -1.
    long getIndex(T object) const {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }

    void pushBack(T object) {
        if (!object) return;
        object->retain();
        _data.push_back(object);
    }
    void pushBack(const Vector& other) {
        for (T object : other._data) pushBack(object);
    }
    void insert(size_t index, T object) {
        if (!object || index > _data.size()) return;
        object->retain();
        _data.insert(_data.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    void popBack() {
        if (_data.empty()) return;
        T last = _data.back();
        _data.pop_back();
        last->release();
    }
    // Removes the first occurrence (or all of them) of object.
    void eraseObject(T object, bool removeAll = false) {
        for (auto it = _data.begin(); it != _data.end();) {
            if (*it == object) {
                it = _data.erase(it);
                object->release();
                if (!removeAll) return;
            } else {
                ++it;
            }
        }
    }
    iterator erase(iterator position) {
        T object = *position;
        auto next = _data.erase(position);
        object->release();
        return next;
    }
    void erase(size_t index) {
        if (index >= _data.size()) return;
        erase(_data.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void clear() {
        std::vector<T> old;
        old.swap(_data);
        for (T object : old) object->release();
    }
    void swap(Vector& other) noexcept { _data.swap(other._data); }
    // Exchanges the positions of two held objects.
    void swap(T a, T b) {
        long ia = getIndex(a), ib = getIndex(b);
        if (ia >= 0 && ib >= 0) std::swap(_data[ia], _data[ib]);
    }
    void swap(size_t a, size_t b) {
        if (a < _data.size() && b < _data.size()) std::swap(_data[a], _data[b]);
    }
    void replace(size_t index, T object) {
        if (!object || index >= _data.size()) return;
        object->retain();
        std::exchange(_data[index], object)->release();
    }
    void reverse() { std::reverse(_data.begin(), _data.end()); }

    const std::vector<T>& data() const { return _data; }

private:
    void retainAll() {
        for (T object : _data) object->retain();
    }

    std::vector<T> _data;
};

} // namespace engine
