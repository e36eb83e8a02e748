#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Process-wide, by-name notifications, main thread only. Observers are not
// retained: an observer removes itself before it goes.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // Observes `name`; with a sender, only posts from that sender (or posts
    // without an object) reach it. A target observes a name once: adding the
    // same pair again is ignored.
    void addObserver(Ref* target, const Callback& callback, const std::string& name, Ref* sender = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observations were removed.
    int removeAllObservers(Ref* target);
    // Calls every observer of `name` synchronously, in order of addition,
    // over a copy of the list: observers added meanwhile wait for the next
    // post, observers removed meanwhile are skipped.
    void postNotification(const std::string& name, Ref* object = nullptr);

    bool hasObserver(Ref* target, const std::string& name) const;

private:
    NotificationCenter() = default;

    struct Observer {
        Ref* target;
        Callback callback;
        std::string name;
        Ref* sender;
        unsigned long id;
    };

    std::vector<Observer> _observers;
    unsigned long _nextId = 1;
};

} // namespace engine
