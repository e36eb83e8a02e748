/*
 * Keeps one list of observations in order of addition; posting runs the matching callbacks on the
 * caller's stack. Each accepted observation takes a fresh id from _nextId, and a post uses these
 * ids to tell an entry that is still listed from one removed meanwhile. Callbacks may therefore
 * add or remove observers while a post is running.
 */
#include "engine/events/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(_observers.begin(), _observers.end(),
                       [&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::addObserver(Ref* target, const Callback& callback, const std::string& name, Ref* sender) {
    if (!callback) {
        log(LOG_ERROR, "NotificationCenter", "observer of %s has no callback", name.c_str());
        return;
    }
    // Sender and callback are not compared: adding the pair again with another sender leaves the
    // first observation in force.
    if (hasObserver(target, name)) return;
    _observers.push_back({target, callback, name, sender, _nextId++});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [&](const Observer& o) { return o.target == target && o.name == name; }),
                     _observers.end());
}

int NotificationCenter::removeAllObservers(Ref* target) {
    size_t before = _observers.size();
    _observers.erase(
        std::remove_if(_observers.begin(), _observers.end(), [&](const Observer& o) { return o.target == target; }),
        _observers.end());
    return static_cast<int>(before - _observers.size());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<Observer> snapshot;
    for (const Observer& o : _observers) {
        // A null on either side matches: an observer of sender A hears posts from A or without an
        // object, but not from B.
        if (o.name == name && (!o.sender || !object || o.sender == object)) snapshot.push_back(o);
    }
    for (const Observer& o : snapshot) {
        // Skip observations removed by an earlier callback of this post.
        bool live = std::any_of(_observers.begin(), _observers.end(),
                                [&](const Observer& current) { return current.id == o.id; });
        // An observer removed and added again during this post has a new id, so its old copy is
        // skipped.
        if (live) o.callback(object);
    }
}

} // namespace engine
