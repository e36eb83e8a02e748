#include "engine/director/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {
const char* const kTag = "Scheduler";
}

struct Scheduler::Timer {
    std::string key;
    std::shared_ptr<Callback> fn;  // shared so a running callback outlives a reschedule
    float interval = 0.0f;
    float delay = 0.0f;
    unsigned repeat = 0;
    float elapsed = 0.0f;
    unsigned timesRun = 0;
    bool waitingForDelay = false;
    bool removed = false;
    uint64_t addedTick = 0;
    // Bumped by every reschedule, so a callback that reschedules its own key
    // does not see its new entry completed when it returns.
    unsigned generation = 0;
};

struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    std::shared_ptr<Callback> fn;
    int priority = 0;
    uint64_t addedTick = 0;
    bool removed = false;
};

struct Scheduler::TargetEntry {
    const void* target = nullptr;
    bool paused = false;
    std::vector<std::shared_ptr<Timer>> timers;  // in order of first scheduling
    std::shared_ptr<UpdateEntry> update;

    bool empty() const {
        return (!update || update->removed) && std::none_of(timers.begin(), timers.end(),
                                       [](const auto& t) { return !t->removed; });
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::findTarget(const void* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

Scheduler::TargetEntry& Scheduler::targetEntry(void* target, bool paused) {
    if (TargetEntry* entry = findTarget(target)) return *entry;
    auto entry = std::make_unique<TargetEntry>();
    entry->target = target;
    entry->paused = paused;
    TargetEntry* raw = entry.get();
    _targets.push_back(std::move(entry));
    _byTarget[target] = raw;
    return *raw;
}

Scheduler::Timer* Scheduler::findTimer(const TargetEntry& entry, const std::string& key) const {
    for (const auto& timer : entry.timers) {
        if (!timer->removed && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::schedule(Callback fn, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!fn || !target) {
        log(LOG_ERROR, kTag, "schedule '%s': %s", key.c_str(),
            fn ? "null target" : "empty callback");
        return;
    }
    TargetEntry& entry = targetEntry(target, paused);
    Timer* timer = findTimer(entry, key);
    if (!timer) {
        entry.timers.push_back(std::make_shared<Timer>());
        timer = entry.timers.back().get();
        timer->key = key;
    }
    timer->fn = std::make_shared<Callback>(std::move(fn));
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->elapsed = 0.0f;
    timer->timesRun = 0;
    timer->waitingForDelay = timer->delay > 0.0f;
    timer->addedTick = _tick;
    ++timer->generation;
}

void Scheduler::schedule(Callback fn, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(fn), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry) return;
    if (Timer* timer = findTimer(*entry, key)) {
        timer->removed = true;
        settle(*entry);
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    TargetEntry* entry = findTarget(target);
    return entry && findTimer(*entry, key);
}

void Scheduler::scheduleUpdateCallback(Callback fn, void* target, int priority, bool paused) {
    if (!fn || !target) {
        log(LOG_ERROR, kTag, "scheduleUpdate: %s", fn ? "null target" : "empty callback");
        return;
    }
    TargetEntry& entry = targetEntry(target, paused);
    if (entry.update) {
        // Replaced: the old entry leaves the list now, or after the tick.
        entry.update->removed = true;
        if (_updating) {
            _needsCollect = true;
        } else {
            _updates.remove(entry.update);
        }
    }
    auto update = std::make_shared<UpdateEntry>();
    update->target = target;
    update->fn = std::make_shared<Callback>(std::move(fn));
    update->priority = priority;
    update->addedTick = _tick;
    auto pos = std::find_if(_updates.begin(), _updates.end(),
                            [priority](const auto& u) { return u->priority > priority; });
    _updates.insert(pos, update);
    entry.update = std::move(update);
}

void Scheduler::removeUpdate(TargetEntry& entry) {
    if (!entry.update || entry.update->removed) return;
    entry.update->removed = true;
    settle(entry);
}

void Scheduler::unscheduleUpdate(void* target) {
    if (TargetEntry* entry = findTarget(target)) removeUpdate(*entry);
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    TargetEntry* entry = findTarget(target);
    return entry && entry->update && !entry->update->removed;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry) return;
    for (auto& timer : entry->timers) timer->removed = true;
    if (entry->update) entry->update->removed = true;
    settle(*entry);
}

void Scheduler::unscheduleAll() {
    for (auto& entry : _targets) {
        for (auto& timer : entry->timers) timer->removed = true;
        if (entry->update && entry->update->priority != PRIORITY_SYSTEM) {
            entry->update->removed = true;
        }
    }
    _needsCollect = true;
    if (!_updating) collect();
}

void Scheduler::pauseTarget(void* target) {
    if (TargetEntry* entry = findTarget(target)) entry->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    if (TargetEntry* entry = findTarget(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    TargetEntry* entry = findTarget(target);
    return entry && entry->paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queued.push_back(std::move(fn));
}

void Scheduler::removeAllFunctionsToBePerformedInMainThread() {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queued.clear();
}

void Scheduler::runQueuedFunctions() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        functions.swap(_queued);
    }
    for (auto& fn : functions) fn();
}

void Scheduler::runUpdates(float dt) {
    // Entries inserted meanwhile do not invalidate list iterators; removed
    // ones stay in the list until collect().
    for (auto it = _updates.begin(); it != _updates.end(); ++it) {
        std::shared_ptr<UpdateEntry> update = *it;
        if (update->removed || update->addedTick == _tick) continue;
        TargetEntry* entry = findTarget(update->target);
        if (!entry || entry->paused) continue;
        std::shared_ptr<Callback> fn = update->fn;
        (*fn)(dt);
    }
}

void Scheduler::runTimers(TargetEntry& entry, float dt) {
    // Index loop: callbacks may append timers to this target.
    const size_t count = entry.timers.size();
    for (size_t i = 0; i < count && i < entry.timers.size(); ++i) {
        if (entry.paused) return;
        std::shared_ptr<Timer> timer = entry.timers[i];
        if (timer->removed || timer->addedTick == _tick) continue;

        timer->elapsed += dt;
        const float due = timer->waitingForDelay ? timer->delay : timer->interval;
        if (timer->elapsed < due) continue;

        const float sinceLastRun = timer->elapsed;
        timer->elapsed = 0.0f;
        timer->waitingForDelay = false;
        ++timer->timesRun;
        const unsigned generation = timer->generation;
        std::shared_ptr<Callback> fn = timer->fn;
        (*fn)(sinceLastRun);

        if (timer->generation != generation || timer->removed) continue;
        if (timer->repeat != REPEAT_FOREVER && timer->timesRun > timer->repeat) {
            timer->removed = true;
            _needsCollect = true;
        }
    }
}

void Scheduler::update(float dt) {
    dt *= _timeScale;
    _updating = true;
    ++_tick;

    runQueuedFunctions();
    runUpdates(dt);
    // Index loop: callbacks may schedule new targets, which wait for the next tick.
    for (size_t i = 0; i < _targets.size(); ++i) {
        TargetEntry* entry = _targets[i].get();
        if (!entry->paused && !entry->timers.empty()) runTimers(*entry, dt);
    }

    _updating = false;
    if (_needsCollect) collect();
}

void Scheduler::settle(TargetEntry& entry) {
    if (_updating) {
        _needsCollect = true;
        return;
    }
    if (entry.update && entry.update->removed) {
        _updates.remove(entry.update);
        entry.update.reset();
    }
    entry.timers.erase(std::remove_if(entry.timers.begin(), entry.timers.end(),
                                      [](const auto& t) { return t->removed; }),
                       entry.timers.end());
    if (!entry.empty()) return;
    const void* target = entry.target;
    _byTarget.erase(target);
    _targets.erase(std::find_if(_targets.begin(), _targets.end(),
                                [target](const auto& e) { return e->target == target; }));
}

void Scheduler::collect() {
    _needsCollect = false;
    _updates.remove_if([](const auto& u) { return u->removed; });
    for (auto it = _targets.begin(); it != _targets.end();) {
        TargetEntry& entry = **it;
        entry.timers.erase(std::remove_if(entry.timers.begin(), entry.timers.end(),
                                          [](const auto& t) { return t->removed; }),
                           entry.timers.end());
        if (entry.update && entry.update->removed) entry.update.reset();
        if (entry.empty()) {
            _byTarget.erase(entry.target);
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
