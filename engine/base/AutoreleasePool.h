#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The process-wide pool of pending releases, drained on the main thread
// after each frame is drawn.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object added so far, once per addObject. Objects
    // autoreleased while draining stay for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
};

} // namespace engine
