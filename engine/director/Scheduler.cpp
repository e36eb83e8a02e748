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
    std::shared_ptr<Callback> fn; // shared so a running callback outlives a reschedule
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
    TargetEntry* owner = nullptr; // live while the entry is not removed
    std::shared_ptr<Callback> fn;
    int priority = 0;
    uint64_t addedTick = 0;
    bool removed = false;
    UpdateList::iterator where; // its place in _updates[priority]
};

struct Scheduler::TargetEntry {
    const void* target = nullptr;
    bool paused = false;
    bool dirty = false;                         // listed in _dirty
    bool retired = false;                       // left empty: no longer in _byTarget
    std::vector<std::shared_ptr<Timer>> timers; // in order of first scheduling
    size_t removedTimers = 0;                   // removed timers still in `timers`
    // The timers not removed, by key, once there are more than a few; a
    // short list is searched instead.
    std::unique_ptr<std::unordered_map<std::string, Timer*>> byKey;
    std::shared_ptr<UpdateEntry> update;

    static constexpr size_t kSearchedTimers = 8;

    size_t liveTimers() const { return timers.size() - removedTimers; }
    bool empty() const { return (!update || update->removed) && liveTimers() == 0; }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::findTarget(const void* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

Scheduler::TargetEntry& Scheduler::targetEntry(void* target, bool paused) {
    if (TargetEntry* entry = findTarget(target)) return *entry;
    std::unique_ptr<TargetEntry> entry;
    if (_spareTargets.empty()) {
        entry = std::make_unique<TargetEntry>();
    } else {
        entry = std::move(_spareTargets.back());
        _spareTargets.pop_back();
        entry->retired = false;
    }
    entry->target = target;
    entry->paused = paused;
    TargetEntry* raw = entry.get();
    _targets.push_back(std::move(entry));
    _byTarget[target] = raw;
    return *raw;
}

Scheduler::Timer* Scheduler::findTimer(const TargetEntry& entry, const std::string& key) const {
    if (entry.byKey) {
        auto it = entry.byKey->find(key);
        return it == entry.byKey->end() ? nullptr : it->second;
    }
    for (const auto& timer : entry.timers) {
        if (!timer->removed && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::dropTimer(TargetEntry& entry, Timer& timer) {
    if (timer.removed) return;
    timer.removed = true;
    ++entry.removedTimers;
    if (entry.byKey) entry.byKey->erase(timer.key);
}

void Scheduler::schedule(Callback fn, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (!fn || !target) {
        log(LOG_ERROR, kTag, "schedule '%s': %s", key.c_str(), fn ? "null target" : "empty callback");
        return;
    }
    TargetEntry& entry = targetEntry(target, paused);
    Timer* timer = findTimer(entry, key);
    if (!timer) {
        entry.timers.push_back(std::make_shared<Timer>());
        timer = entry.timers.back().get();
        timer->key = key;
        if (entry.byKey) {
            entry.byKey->emplace(key, timer);
        } else if (entry.liveTimers() > TargetEntry::kSearchedTimers) {
            entry.byKey = std::make_unique<std::unordered_map<std::string, Timer*>>();
            for (const auto& t : entry.timers)
                if (!t->removed) entry.byKey->emplace(t->key, t.get());
        }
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

void Scheduler::schedule(Callback fn, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(fn), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry) return;
    if (Timer* timer = findTimer(*entry, key)) {
        dropTimer(*entry, *timer);
        settle(*entry);
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    TargetEntry* entry = findTarget(target);
    return entry && findTimer(*entry, key);
}

void Scheduler::dropUpdate(const std::shared_ptr<UpdateEntry>& update) {
    update->removed = true;
    if (_updating) {
        _droppedUpdates.push_back(update);
        return;
    }
    auto bucket = _updates.find(update->priority);
    bucket->second.erase(update->where);
    if (bucket->second.empty()) _updates.erase(bucket);
}

void Scheduler::scheduleUpdateCallback(Callback fn, void* target, int priority, bool paused) {
    if (!fn || !target) {
        log(LOG_ERROR, kTag, "scheduleUpdate: %s", fn ? "null target" : "empty callback");
        return;
    }
    TargetEntry& entry = targetEntry(target, paused);
    // Replaced: the old entry leaves the list now, or after the tick.
    if (entry.update && !entry.update->removed) dropUpdate(entry.update);
    auto update = std::make_shared<UpdateEntry>();
    update->owner = &entry;
    update->fn = std::make_shared<Callback>(std::move(fn));
    update->priority = priority;
    update->addedTick = _tick;
    UpdateList& bucket = _updates[priority];
    update->where = bucket.insert(bucket.end(), update);
    entry.update = std::move(update);
}

void Scheduler::removeUpdate(TargetEntry& entry) {
    if (!entry.update || entry.update->removed) return;
    dropUpdate(entry.update);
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
    for (auto& timer : entry->timers) dropTimer(*entry, *timer);
    if (entry->update && !entry->update->removed) dropUpdate(entry->update);
    settle(*entry);
}

void Scheduler::unscheduleAll() {
    // A copy: tidying retires entries.
    std::vector<TargetEntry*> entries;
    for (auto& entry : _targets)
        if (!entry->retired) entries.push_back(entry.get());
    for (TargetEntry* entry : entries) {
        for (auto& timer : entry->timers) dropTimer(*entry, *timer);
        if (entry->update && !entry->update->removed && entry->update->priority != PRIORITY_SYSTEM) {
            dropUpdate(entry->update);
        }
    }
    if (_updating) {
        for (TargetEntry* entry : entries) settle(*entry);
        return;
    }
    for (TargetEntry* entry : entries) tidy(*entry);
    sweepRetired();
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
    // Entries and priorities inserted meanwhile do not invalidate map or
    // list iterators; removed ones stay until collect().
    for (auto& [priority, bucket] : _updates) {
        for (const std::shared_ptr<UpdateEntry>& entry : bucket) {
            UpdateEntry* update = entry.get();
            if (update->removed || update->addedTick == _tick || update->owner->paused) continue;
            std::shared_ptr<Callback> fn = update->fn;
            (*fn)(dt);
        }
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
            dropTimer(entry, *timer);
            settle(entry);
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
        if (!entry->paused && !entry->retired && !entry->timers.empty()) runTimers(*entry, dt);
    }

    _updating = false;
    collect();
}

void Scheduler::settle(TargetEntry& entry) {
    if (!_updating) {
        tidy(entry);
        sweepRetired();
        return;
    }
    if (!entry.dirty) {
        entry.dirty = true;
        _dirty.push_back(&entry);
    }
}

void Scheduler::tidy(TargetEntry& entry) {
    if (entry.retired) return;
    if (entry.update && entry.update->removed) entry.update.reset();
    if (entry.removedTimers * 2 > entry.timers.size()) {
        entry.timers.erase(
            std::remove_if(entry.timers.begin(), entry.timers.end(), [](const auto& t) { return t->removed; }),
            entry.timers.end());
        entry.removedTimers = 0;
    }
    if (!entry.empty()) return;
    entry.timers.clear();
    entry.byKey.reset();
    entry.removedTimers = 0;
    entry.retired = true;
    _byTarget.erase(entry.target);
    ++_retiredCount;
}

void Scheduler::sweepRetired() {
    if (_updating || _retiredCount * 2 <= _targets.size()) return;
    // Retired entries are kept for reuse, with the room their lists had.
    size_t kept = 0;
    for (auto& entry : _targets) {
        if (entry->retired) {
            _spareTargets.push_back(std::move(entry));
        } else {
            _targets[kept++] = std::move(entry);
        }
    }
    _targets.resize(kept);
    if (_spareTargets.size() > _targets.size()) _spareTargets.resize(_targets.size());
    _retiredCount = 0;
}

void Scheduler::collect() {
    std::vector<std::shared_ptr<UpdateEntry>> dropped;
    dropped.swap(_droppedUpdates);
    for (auto& update : dropped) dropUpdate(update);
    std::vector<TargetEntry*> dirty;
    dirty.swap(_dirty);
    for (TargetEntry* entry : dirty) {
        entry->dirty = false;
        tidy(*entry);
    }
    sweepRetired();
}

} // namespace engine
