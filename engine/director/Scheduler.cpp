/*
 * Keeps timers and update callbacks per target and runs them tick by tick. Scheduling finds or
 * makes a slot for the target's address, and everything else refers to targets and timers by
 * index, since the arrays may move when they grow. Removal happens in two stages: an entry is
 * first marked, then unlinked and reused by settle() and compactBucket() at once, or by collect()
 * when a tick is running. While _updating is set no list shrinks and no discarded callback is
 * destroyed, so the running loops can walk by index whatever a callback does. Public methods that
 * remove or replace callbacks call destroyDiscarded() last, once the tables agree again.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {
const char* const kTag = "Scheduler";

uint32_t addressHash(const void* address) { return HashIndex::mix(reinterpret_cast<uintptr_t>(address)); }
} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

uint32_t Scheduler::findTarget(const void* address) const {
    // Different addresses may share a hash, so the predicate confirms the address itself.
    return _byTarget.find(addressHash(address), [&](uint32_t slot) { return _targets[slot].address == address; });
}

// Finds or creates the slot of an address; `paused` only matters when it is created. Creating one
// may move _targets, so callers take references to a Target after this call, not before.
uint32_t Scheduler::targetSlot(void* address, bool paused) {
    uint32_t slot = findTarget(address);
    if (slot != kNone) return slot;
    if (_freeTargets.empty()) {
        slot = uint32_t(_targets.size());
        _targets.emplace_back();
    } else {
        slot = _freeTargets.back();
        _freeTargets.pop_back();
        // A reused slot still holds its last owner's fields, such as `indexed`, so it starts again
        // from the defaults.
        _targets[slot] = Target{};
    }
    Target& target = _targets[slot];
    target.address = address;
    target.paused = paused;
    target.live = true;
    target.orderPos = uint32_t(_order.size());
    _order.push_back(slot);
    _byTarget.insert(addressHash(address), slot);
    return slot;
}

// The slot is mixed in because _byKey is shared by all indexed targets, and many of them may use
// the same key text.
uint32_t Scheduler::keyHash(uint32_t target, const std::string& key) {
    return HashIndex::mix(std::hash<std::string>{}(key) + uint64_t(target) * 0x9E3779B97F4A7C15ULL);
}

uint32_t Scheduler::findTimer(uint32_t slot, const std::string& key, uint32_t hash) const {
    const Target& target = _targets[slot];
    // No check of `removed` is needed here, because dropTimer() takes a timer out of _byKey as it
    // marks it. The slot is compared too, since the table holds other targets' timers.
    if (target.indexed) {
        return _byKey.find(hash, [&](uint32_t index) {
            const Timer& timer = _timers[index];
            return timer.target == slot && timer.key == key;
        });
    }
    for (uint32_t index = target.firstTimer; index != kNone; index = _timers[index].next) {
        const Timer& timer = _timers[index];
        // Comparing the stored hash first avoids a string comparison for nearly every timer that
        // does not match.
        if (!timer.removed && timer.keyHash == hash && timer.key == key) return index;
    }
    return kNone;
}

// Removed timers still linked in the list are left out, as dropTimer() has already run for them
// and would never erase them from the table.
void Scheduler::indexTimers(Target& target) {
    target.indexed = true;
    for (uint32_t index = target.firstTimer; index != kNone; index = _timers[index].next) {
        if (!_timers[index].removed) _byKey.insert(_timers[index].keyHash, index);
    }
}

// Returns an unlinked timer whose fields may be left from an earlier use; schedule() sets them.
// Growing _timers invalidates references to its elements.
uint32_t Scheduler::newTimer() {
    if (_freeTimers == kNone) {
        _timers.emplace_back();
        return uint32_t(_timers.size() - 1);
    }
    const uint32_t index = _freeTimers;
    _freeTimers = _timers[index].next;
    return index;
}

void Scheduler::dropTimer(uint32_t index) {
    Timer& timer = _timers[index];
    // A timer can be reached again while it is still linked, so this keeps the counts and the
    // table entry from being changed twice.
    if (timer.removed) return;
    timer.removed = true;
    Target& owner = _targets[timer.target];
    --owner.liveTimers;
    ++owner.removedTimers;
    if (owner.indexed) _byKey.erase(timer.keyHash, index);
    discard(timer.fn);
}

// `removed` stays true on the free list, and `next` now links free timers, so a caller walking the
// target's list must read the old `next` first.
void Scheduler::freeTimer(uint32_t index) {
    Timer& timer = _timers[index];
    timer.target = kNone;
    timer.next = _freeTimers;
    _freeTimers = index;
}

// Relinks the kept timers in their old order. With A, B (removed), C the walk frees B, then points
// A at C and makes C the last one.
void Scheduler::sweepTimers(Target& target) {
    uint32_t last = kNone;
    for (uint32_t index = target.firstTimer; index != kNone;) {
        Timer& timer = _timers[index];
        const uint32_t next = timer.next;
        if (timer.removed) {
            freeTimer(index);
        } else {
            if (last == kNone) {
                target.firstTimer = index;
            } else {
                _timers[last].next = index;
            }
            last = index;
        }
        index = next;
    }
    // Ends the list at the last kept timer, whose `next` may still name a timer that was just
    // freed.
    if (last == kNone) {
        target.firstTimer = kNone;
    } else {
        _timers[last].next = kNone;
    }
    target.lastTimer = last;
    target.removedTimers = 0;
}

void Scheduler::freeLeadingTimers(Target& target) {
    while (target.firstTimer != kNone && _timers[target.firstTimer].removed) {
        const uint32_t index = target.firstTimer;
        target.firstTimer = _timers[index].next;
        freeTimer(index);
        --target.removedTimers;
    }
    // When the list empties, lastTimer must not keep naming a freed timer, or the next schedule()
    // would link its entry behind that one.
    if (target.firstTimer == kNone) target.lastTimer = kNone;
}

void Scheduler::schedule(Callback fn, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (!fn || !target) {
        log(LOG_ERROR, kTag, "schedule '%s': %s", key.c_str(), fn ? "null target" : "empty callback");
        return;
    }
    const uint32_t slot = targetSlot(target, paused);
    const uint32_t hash = keyHash(slot, key);
    uint32_t index = findTimer(slot, key, hash);
    // A new key is appended to the target's list; a known one skips this block and keeps its
    // place, with only its callback and timing replaced below.
    if (index == kNone) {
        index = newTimer();
        Timer& timer = _timers[index];
        Target& owner = _targets[slot];
        timer.key = key;
        timer.keyHash = hash;
        timer.target = slot;
        timer.removed = false;
        timer.next = kNone;
        if (owner.lastTimer == kNone) {
            owner.firstTimer = index;
        } else {
            _timers[owner.lastTimer].next = index;
        }
        owner.lastTimer = index;
        ++owner.liveTimers;
        if (owner.indexed) {
            _byKey.insert(hash, index);
        } else if (owner.liveTimers > Target::kSearchedTimers) {
            indexTimers(owner);
        }
    }
    Timer& timer = _timers[index];
    // The old callback is set aside rather than overwritten, because destroying it here could call
    // back into the scheduler with the timer half updated.
    discard(timer.fn);
    timer.fn = std::move(fn);
    timer.interval = std::max(0.0f, interval);
    timer.delay = std::max(0.0f, delay);
    timer.repeat = repeat;
    timer.elapsed = 0.0f;
    timer.timesRun = 0;
    // With a delay of 0 the first run waits for `interval` instead, so an interval of 2 first
    // fires after 2 seconds.
    timer.waitingForDelay = timer.delay > 0.0f;
    // Between ticks this is the number of the finished tick, so the entry can run at the next
    // update(); within a tick it equals the running one and the entry is skipped.
    timer.addedTick = _tick;
    ++timer.generation;
    destroyDiscarded();
}

void Scheduler::schedule(Callback fn, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(fn), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    const uint32_t slot = findTarget(target);
    if (slot == kNone) return;
    const uint32_t index = findTimer(slot, key, keyHash(slot, key));
    if (index == kNone) return;
    dropTimer(index);
    settle(slot);
    destroyDiscarded();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    const uint32_t slot = findTarget(target);
    return slot != kNone && findTimer(slot, key, keyHash(slot, key)) != kNone;
}

// The target must have an update, as updatePos is used unchecked. compactBucket() may erase the
// bucket, so nothing here touches it afterwards.
void Scheduler::dropUpdate(Target& target) {
    auto bucket = _updates.find(target.updatePriority);
    UpdateEntry& entry = bucket->second.entries[target.updatePos];
    entry.removed = true;
    discard(entry.fn);
    ++bucket->second.removed;
    target.updatePos = kNone;
    compactBucket(bucket);
}

void Scheduler::compactBucket(std::map<int, UpdateBucket>::iterator it) {
    UpdateBucket& bucket = it->second;
    // Of 4 entries, 2 removed are left in place and the third triggers compaction, which spreads
    // the cost over many removals. A bucket's only entry triggers it at once.
    if (_updating || bucket.removed * 2 <= bucket.entries.size()) return;
    std::vector<UpdateEntry>& entries = bucket.entries;
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].removed) continue;
        if (kept != i) entries[kept] = std::move(entries[i]);
        // The target finds its entry by position, so each kept entry's new place is written back
        // to it.
        _targets[entries[kept].target].updatePos = uint32_t(kept);
        ++kept;
    }
    entries.resize(kept);
    bucket.removed = 0;
    if (!entries.empty()) return;
    if (_spareBuckets.size() < kSpareBuckets) _spareBuckets.push_back(std::move(entries));
    _updates.erase(it);
}

void Scheduler::scheduleUpdateCallback(Callback fn, void* address, int priority, bool paused) {
    if (!fn || !address) {
        log(LOG_ERROR, kTag, "scheduleUpdate: %s", fn ? "null target" : "empty callback");
        return;
    }
    const uint32_t slot = targetSlot(address, paused);
    Target& target = _targets[slot];
    // Replaced: the old entry leaves its bucket now, or after the tick.
    if (target.updatePos != kNone) dropUpdate(target);
    auto [it, added] = _updates.try_emplace(priority);
    UpdateBucket& bucket = it->second;
    // Only a newly created bucket may take spare storage; an existing one has entries to keep.
    if (added && !_spareBuckets.empty()) {
        bucket.entries = std::move(_spareBuckets.back());
        _spareBuckets.pop_back();
    }
    target.updatePriority = priority;
    target.updatePos = uint32_t(bucket.entries.size());
    UpdateEntry& entry = bucket.entries.emplace_back();
    entry.fn = std::move(fn);
    entry.addedTick = _tick;
    entry.target = slot;
    // Taken from the target and not from the argument, since a known target keeps its own pause
    // state.
    entry.paused = target.paused;
    destroyDiscarded();
}

void Scheduler::unscheduleUpdate(void* address) {
    const uint32_t slot = findTarget(address);
    if (slot == kNone || _targets[slot].updatePos == kNone) return;
    dropUpdate(_targets[slot]);
    settle(slot);
    destroyDiscarded();
}

bool Scheduler::isUpdateScheduled(const void* address) const {
    const uint32_t slot = findTarget(address);
    return slot != kNone && _targets[slot].updatePos != kNone;
}

void Scheduler::dropAllOf(uint32_t slot, bool keepSystemUpdate) {
    for (uint32_t index = _targets[slot].firstTimer; index != kNone;) {
        dropTimer(index);
        // The dropped timer is still linked, so its `next` is valid; freeing waits for the
        // caller's settle().
        index = _timers[index].next;
    }
    Target& target = _targets[slot];
    if (target.updatePos == kNone) return;
    // Only the update survives; the target's timers are gone by now, and settle() keeps the slot
    // because the update makes it non-empty.
    if (keepSystemUpdate && target.updatePriority == PRIORITY_SYSTEM) return;
    dropUpdate(target);
}

void Scheduler::unscheduleAllForTarget(void* address) {
    const uint32_t slot = findTarget(address);
    if (slot == kNone) return;
    dropAllOf(slot, false);
    settle(slot);
    destroyDiscarded();
}

void Scheduler::unscheduleAll() {
    // Retiring a slot creates none, so the index loop sees every live one.
    for (uint32_t slot = 0; slot < _targets.size(); ++slot) {
        if (!_targets[slot].live) continue;
        dropAllOf(slot, true);
        settle(slot);
    }
    destroyDiscarded();
}

// An address with nothing scheduled has no slot, so the call does nothing and is not remembered
// for a later schedule().
void Scheduler::setPaused(const void* address, bool paused) {
    const uint32_t slot = findTarget(address);
    if (slot == kNone) return;
    Target& target = _targets[slot];
    target.paused = paused;
    // The update entry has its own copy of the flag, which must change with the target's;
    // runUpdates() reads only that copy.
    if (target.updatePos != kNone) _updates[target.updatePriority].entries[target.updatePos].paused = paused;
}

void Scheduler::pauseTarget(void* target) { setPaused(target, true); }

void Scheduler::resumeTarget(void* target) { setPaused(target, false); }

bool Scheduler::isTargetPaused(const void* address) const {
    const uint32_t slot = findTarget(address);
    return slot != kNone && _targets[slot].paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queued.push_back(std::move(fn));
}

void Scheduler::removeAllFunctionsToBePerformedInMainThread() {
    std::lock_guard<std::mutex> lock(_queueMutex);
    // Functions the running tick has already swapped out are not affected and still run.
    _queued.clear();
}

void Scheduler::runQueuedFunctions() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        // The swap lets the functions run without the lock, so one may queue another without
        // deadlock. What it queues lands in the emptied _queued and waits for the next tick.
        functions.swap(_queued);
    }
    for (auto& fn : functions) fn();
}

void Scheduler::runUpdates(float dt) {
    // Buckets added meanwhile do not invalidate map iterators; entries added
    // meanwhile may move the bucket's array, so entries are found by index.
    // Removed ones stay until collect().
    for (auto& [priority, bucket] : _updates) {
        for (size_t i = 0; i < bucket.entries.size(); ++i) {
            UpdateEntry& entry = bucket.entries[i];
            if (entry.removed || entry.paused || entry.addedTick == _tick) continue;
            Callback fn = std::move(entry.fn);
            fn(dt);
            // Fetched again because the callback may have added entries and moved the array. If it
            // rescheduled its own update, this old entry is marked removed and the new one stands
            // elsewhere.
            UpdateEntry& after = bucket.entries[i];
            if (after.removed) {
                discard(fn);
            } else {
                after.fn = std::move(fn);
            }
        }
    }
}

void Scheduler::runTimers(uint32_t slot, float dt) {
    // Timers removed meanwhile stay linked until the target is tidied after
    // the tick; timers added meanwhile are linked at the end and wait for the
    // next tick.
    for (uint32_t index = _targets[slot].firstTimer; index != kNone; index = _timers[index].next) {
        // Checked before every timer, so a callback that pauses its own target stops the remaining
        // ones in this tick. Paused timers gather no elapsed time.
        if (_targets[slot].paused) return;
        Timer& timer = _timers[index];
        if (timer.removed || timer.addedTick == _tick) continue;

        timer.elapsed += dt;
        const float due = timer.waitingForDelay ? timer.delay : timer.interval;
        if (timer.elapsed < due) continue;

        const float sinceLastRun = timer.elapsed;
        // Time beyond the due point is not carried over: with an interval of 0.1 and ticks of
        // 0.06, the timer fires at 0.12, passes 0.12 and counts from 0 again.
        timer.elapsed = 0.0f;
        timer.waitingForDelay = false;
        ++timer.timesRun;
        const unsigned generation = timer.generation;
        Callback fn = std::move(timer.fn);
        fn(sinceLastRun);

        Timer& after = _timers[index]; // the callback may have grown _timers
        // The callback rescheduled or unscheduled its own key, so the old function must not be put
        // back over the new state.
        if (after.generation != generation || after.removed) {
            discard(fn);
            continue;
        }
        after.fn = std::move(fn);
        // timesRun already counts this run: with repeat 2, the third run gives 3 > 2 and ends the
        // entry, and repeat 0 ends it after one.
        if (after.repeat != REPEAT_FOREVER && after.timesRun > after.repeat) {
            dropTimer(index);
            settle(slot);
        }
    }
}

// The tick number rises before anything runs, so entries scheduled by queued functions also count
// as added in this tick. Callbacks must not call update() themselves, as the inner call would
// clear _updating and compact lists the outer one is still walking.
void Scheduler::update(float dt) {
    dt *= _timeScale;
    _updating = true;
    ++_tick;

    runQueuedFunctions();
    runUpdates(dt);
    // Index loop: callbacks may schedule new targets, which wait for the next tick.
    for (size_t i = 0; i < _order.size(); ++i) {
        const uint32_t slot = _order[i];
        if (slot == kNone) continue;
        const Target& target = _targets[slot];
        if (!target.paused && target.firstTimer != kNone) runTimers(slot, dt);
    }

    _updating = false;
    collect();
}

void Scheduler::settle(uint32_t slot) {
    if (!_updating) {
        tidy(slot);
        compactOrder();
        return;
    }
    Target& target = _targets[slot];
    // The flag lists a slot once however many of its entries are removed during the tick.
    if (!target.dirty) {
        target.dirty = true;
        _dirty.push_back(slot);
    }
}

void Scheduler::tidy(uint32_t slot) {
    Target& target = _targets[slot];
    if (!target.live) return;
    if (target.removedTimers != 0) freeLeadingTimers(target);
    // With 3 live timers, 3 removed ones may stay linked behind a live head; a fourth causes the
    // sweep.
    if (target.removedTimers > target.liveTimers) sweepTimers(target);
    // With no live timers, freeLeadingTimers() has already emptied the list, so a retiring target
    // leaves no timer linked to its slot.
    if (!target.empty()) return;
    target.live = false;
    _order[target.orderPos] = kNone;
    target.orderPos = kNone;
    ++_staleOrder;
    _byTarget.erase(addressHash(target.address), slot);
    _freeTargets.push_back(slot);
}

void Scheduler::compactOrder() {
    // Two stale places out of 4 are kept, 3 out of 5 are squeezed out. During a tick positions
    // must hold still, because update() walks _order by index.
    if (_updating || _staleOrder * 2 <= _order.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < _order.size(); ++i) {
        const uint32_t slot = _order[i];
        if (slot == kNone) continue;
        _targets[slot].orderPos = uint32_t(kept);
        _order[kept++] = slot;
    }
    _order.resize(kept);
    _staleOrder = 0;
}

void Scheduler::discard(Callback& fn) {
    if (!fn) return;
    _discarded.push_back(std::move(fn));
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly for later
    // tests of `fn`.
    fn = nullptr;
}

void Scheduler::destroyDiscarded() {
    if (_updating) return;
    // One at a time: a destroyed callback may discard more.
    while (!_discarded.empty()) {
        // Moved out and popped first, so the callback is destroyed at the end of the loop body,
        // when _discarded can be changed again.
        Callback fn = std::move(_discarded.back());
        _discarded.pop_back();
    }
}

void Scheduler::collect() {
    // The iterator steps on before the call, since compactBucket() may erase the bucket it was
    // given.
    for (auto it = _updates.begin(); it != _updates.end();) compactBucket(it++);
    for (uint32_t slot : _dirty) {
        _targets[slot].dirty = false;
        tidy(slot);
    }
    _dirty.clear();
    // Runs after the tidying, which is what makes places in _order stale. Callbacks are destroyed
    // last, because their captures may call the scheduler again.
    compactOrder();
    destroyDiscarded();
}

} // namespace engine
