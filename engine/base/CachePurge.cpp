#include "engine/base/CachePurge.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Never destroyed: caches freed during process exit may still register.
std::vector<std::pair<std::string, std::function<void()>>>& hooks() {
    static auto* const list = new std::vector<std::pair<std::string, std::function<void()>>>();
    return *list;
}

} // namespace

void addCachePurgeHook(const std::string& name, std::function<void()> hook) {
    if (!hook) return;
    for (auto& entry : hooks()) {
        if (entry.first == name) {
            entry.second = std::move(hook);
            return;
        }
    }
    hooks().emplace_back(name, std::move(hook));
}

void removeCachePurgeHook(const std::string& name) {
    auto& list = hooks();
    list.erase(std::remove_if(list.begin(), list.end(), [&name](const auto& entry) { return entry.first == name; }),
               list.end());
}

void runCachePurgeHooks() {
    const auto copy = hooks(); // a hook may register or remove hooks
    for (const auto& hook : copy) hook.second();
}

} // namespace engine
