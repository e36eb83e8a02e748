/*
 * Wraps an unordered_map so that each stored entry holds one reference on its object. insert and
 * copying retain, while erase, clear, replacement and destruction release; moving transfers the
 * references without touching the counts. Stored pointers are never null as long as changes go
 * through insert, so the releases need no check. Where a release may run a destructor, the table
 * is updated first.
 */
#pragma once

#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A hash map from keys to Ref-derived pointers that retains its values and
// releases them on removal or replacement. V is a pointer type.
template <class K, class V>
class Map {
    static_assert(std::is_pointer_v<V>, "engine::Map holds pointers to Ref objects");
    using Storage = std::unordered_map<K, V>;

public:
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    Map() = default;
    Map(const Map& other) : _data(other._data) {
        // The copy shares the objects, so each needs one more reference per entry.
        for (auto& entry : _data) entry.second->retain();
    }
    Map(Map&& other) noexcept : _data(std::move(other._data)) {}
    ~Map() { clear(); }

    Map& operator=(const Map& other) {
        if (this != &other) {
            // The copy retains the new values before its destructor releases the old ones, so an
            // object held by both maps cannot die in between.
            Map copy(other);
            std::swap(_data, copy._data);
        }
        return *this;
    }
    Map& operator=(Map&& other) noexcept {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
            // A moved-from unordered_map may still hold entries; leftovers would be released a
            // second time by other.
            other._data.clear();
        }
        return *this;
    }

    // Assigning through an iterator's second changes the pointer without the retain and release
    // that insert performs.
    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }

    // Stores object under key, releasing any object it replaces.
    void insert(const K& key, V object) {
        // Null is ignored, so it does not remove an entry already under key.
        if (!object) return;
        // Retaining first matters when the same object is stored again under its key: a count of 1
        // goes to 2 and back to 1, not to 0.
        object->retain();
        auto it = _data.find(key);
        if (it == _data.end()) {
            _data.emplace(key, object);
        } else {
            // The slot holds the new pointer before the old object is released.
            std::exchange(it->second, object)->release();
        }
    }
    // The object under key, or null.
    V at(const K& key) const {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : it->second;
    }
    iterator find(const K& key) { return _data.find(key); }
    const_iterator find(const K& key) const { return _data.find(key); }
    bool contains(const K& key) const { return _data.count(key) != 0; }

    size_t erase(const K& key) {
        auto it = _data.find(key);
        if (it == _data.end()) return 0;
        erase(it);
        return 1;
    }
    iterator erase(const_iterator position) {
        // Read before the erase, which invalidates position.
        V object = position->second;
        auto next = _data.erase(position);
        object->release();
        return next;
    }

    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(_data.size());
        for (auto& entry : _data) result.push_back(entry.first);
        return result;
    }
    // Keys whose value is object.
    std::vector<K> keys(V object) const {
        // An object stored under two keys yields both, in no particular order.
        std::vector<K> result;
        for (auto& entry : _data)
            if (entry.second == object) result.push_back(entry.first);
        return result;
    }

    void clear() {
        Storage old;
        // Detaching the entries first means a destructor that reaches back into this map finds it
        // empty and cannot disturb the loop.
        old.swap(_data);
        for (auto& entry : old) entry.second->release();
    }

private:
    Storage _data;
};

} // namespace engine
