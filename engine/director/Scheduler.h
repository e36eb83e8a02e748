#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Runs keyed timer callbacks and per-frame update callbacks for targets.
//
// Targets are plain addresses (nodes, other Refs, mixins, objects held by
// value): the scheduler never retains or deletes them, and owners unschedule
// them before they go away. Main thread only, except
// performFunctionInMainThread.
//
// Timing rules:
// - an entry fires at most once per tick, with the time since its last run
//   (or since it was scheduled, for the first run);
// - an entry added during a tick first runs at the next tick, so a one-shot
//   with delay 0 runs at the next tick, never the current one;
// - scheduling a key again for the same target replaces that entry's
//   callback and timing; a pending one-shot still fires only once;
// - unschedule is safe anywhere, also from inside the entry's own callback.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // Priority of the engine's own update targets (the action manager).
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    // Lowest priority user code may use.
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;
    // Repeat count of an entry that runs until it is unscheduled.
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs fn every `interval` seconds (0: every tick), first after `delay`
    // seconds, `repeat` + 1 times in all (REPEAT_FOREVER: until unscheduled).
    // `paused` applies to a target not scheduled yet; a known target keeps
    // its pause state (as for scheduleUpdate).
    void schedule(Callback fn, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    // Repeats for ever, without delay.
    void schedule(Callback fn, void* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Calls target->update(dt) every tick. Lower priorities run first (equal
    // ones in order of scheduling); all update callbacks run before keyed
    // entries. Scheduling again changes the callback and priority.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateCallback([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void scheduleUpdateCallback(Callback fn, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    // Removes the keyed entries and the update callback of target.
    void unscheduleAllForTarget(void* target);
    // Removes everything except update callbacks at PRIORITY_SYSTEM.
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Queues fn for the start of the next tick. Safe from any thread.
    void performFunctionInMainThread(std::function<void()> fn);
    // Drops queued main-thread functions without running them.
    void removeAllFunctionsToBePerformedInMainThread();

    // Scales the dt given to every callback (1 = real time).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // One tick: runs the queued main-thread functions, then the update
    // callbacks, then the keyed entries.
    void update(float dt);

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetEntry;
    // Update callbacks by priority, each priority's in order of scheduling.
    using UpdateList = std::list<std::shared_ptr<UpdateEntry>>;
    using Updates = std::map<int, UpdateList>;

    TargetEntry* findTarget(const void* target) const;
    TargetEntry& targetEntry(void* target, bool paused);
    Timer* findTimer(const TargetEntry& entry, const std::string& key) const;
    // Marks a timer removed and forgets its key.
    void dropTimer(TargetEntry& entry, Timer& timer);
    // Takes an update entry out of _updates now, or after the running tick.
    void dropUpdate(const std::shared_ptr<UpdateEntry>& update);
    void removeUpdate(TargetEntry& entry);
    // Frees what was removed from entry now, or after the running tick.
    void settle(TargetEntry& entry);
    // Outside a tick: compacts entry's timers once half of them are removed,
    // and retires the entry when nothing is left in it (swept later).
    void tidy(TargetEntry& entry);
    void runQueuedFunctions();
    void runUpdates(float dt);
    void runTimers(TargetEntry& entry, float dt);
    // After a tick: frees what the tick removed.
    void collect();
    // Drops retired entries from _targets once they are half of it.
    void sweepRetired();

    // Targets in order of first scheduling; entries are stable in memory.
    // Retired entries stay until a sweep, so removal costs the same at any size.
    std::vector<std::unique_ptr<TargetEntry>> _targets;
    std::unordered_map<const void*, TargetEntry*> _byTarget; // live entries only
    size_t _retiredCount = 0;
    // Swept entries kept for reuse, so that a churn of targets does not
    // allocate (at most as many as there are live entries).
    std::vector<std::unique_ptr<TargetEntry>> _spareTargets;
    Updates _updates;
    // Marked during a tick, tidied after it.
    std::vector<TargetEntry*> _dirty;
    std::vector<std::shared_ptr<UpdateEntry>> _droppedUpdates;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _queued;

    float _timeScale = 1.0f;
    // Number of the current (or last) tick; entries remember the tick in
    // which they were scheduled and skip it.
    uint64_t _tick = 0;
    bool _updating = false;
};

} // namespace engine
