#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/HashIndex.h"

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
    static constexpr uint32_t kNone = UINT32_MAX;

    // A keyed entry, in _timers; linked into its target's list in order of
    // first scheduling. A free entry links the free list through `next`.
    // A removed entry stays linked until its target's list is swept.
    struct Timer {
        Callback fn; // moved out while it runs, so a reschedule may replace it
        std::string key;
        uint64_t addedTick = 0; // here, not among the 4-byte fields, so nothing is padded
        uint32_t keyHash = 0;   // of the target and key; its entry in _byKey
        uint32_t target = kNone;
        uint32_t next = kNone;
        float interval = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        unsigned repeat = 0;
        unsigned timesRun = 0;
        // Bumped by every reschedule, so a callback that reschedules its own
        // key does not see its new entry completed when it returns.
        unsigned generation = 0;
        bool waitingForDelay = false;
        bool removed = false;
    };
    // An update callback, held in its priority's bucket.
    struct UpdateEntry {
        Callback fn; // moved out while it runs
        uint64_t addedTick = 0;
        uint32_t target = kNone;
        bool paused = false; // the target's, kept here for the tick
        bool removed = false;
    };
    // One priority's update callbacks in order of scheduling. Removed ones
    // stay until more than half are removed, then the bucket is compacted.
    struct UpdateBucket {
        std::vector<UpdateEntry> entries;
        size_t removed = 0;
    };
    // A target, in _targets; free slots are reused.
    struct Target {
        const void* address = nullptr;
        uint32_t firstTimer = kNone, lastTimer = kNone;
        uint32_t liveTimers = 0;
        uint32_t removedTimers = 0; // removed ones still linked
        uint32_t orderPos = kNone;  // its place in _order
        int updatePriority = 0;
        uint32_t updatePos = kNone; // its update in _updates[updatePriority], or kNone
        bool paused = false;
        bool live = false;
        bool dirty = false; // listed in _dirty
        // Its timers are in _byKey, once it has had more than a few; a short
        // list is searched instead, which keeps one-timer targets off the table.
        bool indexed = false;

        static constexpr uint32_t kSearchedTimers = 8;

        bool empty() const { return updatePos == kNone && liveTimers == 0; }
    };

    uint32_t findTarget(const void* target) const;
    uint32_t targetSlot(void* target, bool paused);
    uint32_t findTimer(uint32_t target, const std::string& key, uint32_t hash) const;
    static uint32_t keyHash(uint32_t target, const std::string& key);
    uint32_t newTimer();
    // Puts the target's timers into _byKey, from now until it retires.
    void indexTimers(Target& target);
    // Marks a timer removed and forgets its key; it stays linked until a sweep.
    void dropTimer(uint32_t timer);
    // Puts an unlinked timer on the free list.
    void freeTimer(uint32_t index);
    // Unlinks the target's removed timers and frees them, in one walk.
    void sweepTimers(Target& target);
    // Unlinks and frees the removed timers at the head of the target's list,
    // so timers unscheduled in order of scheduling need no sweep.
    void freeLeadingTimers(Target& target);
    void dropUpdate(Target& target);
    void dropAllOf(uint32_t target, bool keepSystemUpdate);
    void setPaused(const void* target, bool paused);
    // Frees what was removed from the target now, or after the running tick.
    void settle(uint32_t target);
    // Outside a tick: frees the removed timers at the head of the target's
    // list, sweeps the rest once more of them are removed than live, and
    // retires the target when nothing is left in it.
    void tidy(uint32_t target);
    // Outside a tick: compacts a bucket once more than half of it is removed,
    // and drops it when it is left empty, keeping its storage as a spare.
    void compactBucket(std::map<int, UpdateBucket>::iterator bucket);
    void compactOrder();
    // Keeps a callback to destroy once the scheduler is consistent again (its
    // captures may unschedule things when they go).
    void discard(Callback& fn);
    void destroyDiscarded();
    void runQueuedFunctions();
    void runUpdates(float dt);
    void runTimers(uint32_t target, float dt);
    // After a tick: frees what the tick removed.
    void collect();

    // Targets by slot, in one array; _byTarget finds the slot of a live target.
    std::vector<Target> _targets;
    std::vector<uint32_t> _freeTargets;
    HashIndex _byTarget;
    // Live targets' slots in order of first scheduling; a retired target's
    // entry becomes kNone and stays until such entries are half, so neither
    // the tick nor the compaction reads retired targets.
    std::vector<uint32_t> _order;
    size_t _staleOrder = 0;
    std::vector<Timer> _timers;
    uint32_t _freeTimers = kNone;
    HashIndex _byKey; // timers not removed of indexed targets, by target and key
    std::map<int, UpdateBucket> _updates;
    // Storage of buckets left empty, kept for the next new bucket so that a
    // priority emptied and filled again does not grow its array from nothing.
    std::vector<std::vector<UpdateEntry>> _spareBuckets;
    static constexpr size_t kSpareBuckets = 4;
    // Marked during a tick, tidied after it.
    std::vector<uint32_t> _dirty;
    std::vector<Callback> _discarded;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _queued;

    float _timeScale = 1.0f;
    // Number of the current (or last) tick; entries remember the tick in
    // which they were scheduled and skip it.
    uint64_t _tick = 0;
    bool _updating = false;
};

} // namespace engine
