#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConParam.h"
#include "KTAudioControllerText.h"
#include "bridge/YKUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

// Plays sounds by the keys of a sound table (row type T) instead of by file:
// registers a key's files with the effect registry of YKUtils, chooses one
// by the row's play mode, and plays it now or after a delay, optionally
// stopping it after a set time, unless one of the row's exclusive keys is
// busy. T gives the columns files (":"-separated), playMode, duration, delay,
// loop, exclusiveKeys (","-separated) and volume, and the table's static
// Tem(key) and hasRow(key). Main thread only.
template <class T>
class KTAudioControllerT : public engine::Ref {
public:
    using Completion = std::function<void()>;

    KTAudioControllerT() : _link(std::make_shared<Link>(Link{this})) {}

    // Leaves the scheduler alone, so that a controller that lives until
    // the process exits needs nothing else to exist then: a still
    // scheduled tick sees the controller gone and unschedules itself.
    ~KTAudioControllerT() override {
        _link->owner = nullptr;
        for (auto& entry : conParams) {
            delete entry.second;
        }
    }

    // Plays the key; a null row is looked up. The audio id of the start, or,
    // for a delayed start, of the key's previous start; -1 when the key has
    // no row or an exclusive key is busy.
    int play(const std::string& key, float duration, float delay, bool loop, T* row, float volume) {
        if (!tickScheduled) {
            YKUtils::randomize();
            scheduleTick();
            tickScheduled = true;
        }
        if (row == nullptr) {
            if (!isSoundKeyConfigured(key)) {
                return -1;
            }
            row = T::Tem(key);
        }
        if (isBlockedByExclusiveKey(*row)) {
            return -1;
        }
        preloadOne(key);
        const std::string file = getSoundFilePath(key, row);
        ConParam* record = getFreeConParam(key);
        record->state =
            delay > 0 ? ConParam::kWaitingDelay : (duration > 0 ? ConParam::kTimedStop : ConParam::kStartNow);
        record->effectKey = YKUtils::getEffectKeyByFileName(file);
        record->duration = duration;
        record->delay = delay;
        record->paused = false;
        record->loop = loop;
        record->volume = volume;
        if (record->state == ConParam::kStartNow) {
            record->effectId = YKUtils::playEffect(record->effectKey, loop, volume);
            record->state = ConParam::kDone;
        } else if (record->state == ConParam::kTimedStop) {
            record->effectId = YKUtils::playEffect(record->effectKey, loop, volume);
        }
        return record->effectId;
    }

    // Plays the key with its row's duration, delay, loop and volume.
    int play(const std::string& key) {
        if (!isSoundKeyConfigured(key)) {
            return -1;
        }
        T* row = T::Tem(key);
        return play(key, row->duration, row->delay, row->loop, row, row->volume);
    }

    // Registers the key's files and makes its record, once per key.
    void preloadOne(const std::string& key) {
        if (conParams.count(key) != 0) {
            return;
        }
        getFreeConParam(key);
        if (!isSoundKeyConfigured(key)) {
            return;
        }
        std::vector<std::string> files;
        split(T::Tem(key)->files, ":", files);
        for (const std::string& file : files) {
            auto it = registeredFiles.find(file);
            if (it == registeredFiles.end()) {
                YKUtils::addEffect(file);
                it = registeredFiles.emplace(file, 0).first;
            }
            ++it->second;
        }
    }

    // The file to play now, chosen by the row's play mode: "Order" cycles
    // through the files, "NoRepetitionRandom" never repeats the last one,
    // anything else draws at random. "" for a key without a row.
    std::string getSoundFilePath(const std::string& key, T* row) {
        if (row == nullptr) {
            if (!isSoundKeyConfigured(key)) {
                engine::log(engine::LOG_DEBUG, "YKUtils", "%s: %s", "getSoundFilePath: no sound row", key.c_str());
                return "";
            }
            row = T::Tem(key);
        }
        std::vector<std::string> files;
        split(row->files, ":", files);
        const int count = static_cast<int>(files.size());
        const int drawn = static_cast<int>(lrand48() % count);
        int chosen = drawn;
        auto last = lastFileIndex.find(key);
        if (row->playMode == "Order") {
            if (last == lastFileIndex.end()) {
                chosen = lastFileIndex[key] = 0;
            } else {
                // The table may have been refilled with fewer files since.
                if (++last->second >= count || last->second < 0) {
                    last->second = 0;
                }
                chosen = last->second;
            }
        } else if (row->playMode == "NoRepetitionRandom") {
            if (last == lastFileIndex.end()) {
                lastFileIndex[key] = drawn;
            } else if (count >= 2) {
                std::vector<int> others;
                for (int i = 0; i < count; ++i) {
                    if (i != last->second) {
                        others.push_back(i);
                    }
                }
                chosen = others[static_cast<size_t>(lrand48() % static_cast<long>(others.size()))];
                last->second = chosen;
            }
        }
        return files[static_cast<size_t>(chosen)];
    }

    // The key's record, made with its initial values when there is none.
    ConParam* getFreeConParam(const std::string& key) {
        auto it = conParams.find(key);
        if (it == conParams.end()) {
            it = conParams.emplace(key, new ConParam()).first;
        }
        return it->second;
    }

    // Appends the pieces of text between single separator characters; empty
    // pieces count and the last piece is always appended.
    static void split(const std::string& text, const std::string& separators, std::vector<std::string>& out) {
        kt_audio::splitPieces(text, separators, out);
    }

    // Marks the key's record done and stops its sound.
    void stop(const std::string& key) {
        auto it = conParams.find(key);
        if (it == conParams.end()) {
            return;
        }
        it->second->paused = false;
        it->second->state = ConParam::kDone;
        YKUtils::stopEffect(it->second->effectId);
    }

    // Plays one of the key's files as the background music; a volume of
    // exactly -1 takes the row's volume.
    void playBackgroundMusic(const std::string& key, float volume) {
        if (!isSoundKeyConfigured(key)) {
            return;
        }
        if (volume == -1.0f) {
            volume = T::Tem(key)->volume;
        }
        YKUtils::playBackgroundMusic(getSoundFilePath(key, nullptr), volume);
    }

    // Fades the key's current sound (id -1 without a record); with stopAtEnd
    // the key is stopped at the end, then completion runs.
    void setVolumeFadeTo(const std::string& key, float duration, float volume, float delay, bool stopAtEnd,
                         Completion completion) {
        auto it = conParams.find(key);
        const int id = it == conParams.end() ? -1 : it->second->effectId;
        std::shared_ptr<Link> link = _link;
        YKUtils::setEffectVolumeFadeTo(id, duration, volume, delay, stopAtEnd,
                                       [link, key, stopAtEnd, completion = std::move(completion)]() {
                                           if (stopAtEnd && link->owner != nullptr) {
                                               link->owner->stop(key);
                                           }
                                           if (completion) {
                                               completion();
                                           }
                                       });
    }

    // Deletes the records of all keys but the listed ones, releases every
    // registered effect file that no listed key plays, and forgets which
    // files were registered and which were chosen last.
    void clearAllExcept(const std::vector<std::string>& keys) {
        std::vector<std::string> keepFiles;
        for (const std::string& key : keys) {
            if (isSoundKeyConfigured(key)) {
                split(T::Tem(key)->files, ":", keepFiles);
            }
        }
        for (auto it = conParams.begin(); it != conParams.end();) {
            if (std::find(keys.begin(), keys.end(), it->first) == keys.end()) {
                delete it->second;
                it = conParams.erase(it);
            } else {
                ++it;
            }
        }
        YKUtils::clearAllEffectExcept(keepFiles);
        registeredFiles.clear();
        lastFileIndex.clear();
    }
    // The keys up to the first null; a null first key keeps nothing.
    template <class... Keys>
    void clearAllExcept(const char* first, Keys... more) {
        clearAllExcept(kt_audio::textsUpToNull({first, static_cast<const char*>(more)...}));
    }

    // One record per key played or preloaded; owns the records.
    std::map<std::string, ConParam*> conParams;
    // Files registered with the effect registry, with the number of keys
    // that registered them.
    std::map<std::string, int> registeredFiles;
    // Per key, the index of the file chosen last.
    std::map<std::string, int> lastFileIndex;
    bool tickScheduled = false;

    // Scheduler key of the 0.1 s tick.
    static constexpr const char* kTickKey = "KTAudioControllerTick";

private:
    // What the scheduled tick holds of its controller: cleared when the
    // controller goes, so that the tick never reaches a deleted one.
    struct Link {
        KTAudioControllerT* owner;
    };

    // Whether the sound table has a real row under the key.
    static bool isSoundKeyConfigured(const std::string& key) { return T::hasRow(key); }

    void scheduleTick() {
        std::shared_ptr<Link> link = _link;
        engine::Director::getInstance()->getScheduler()->schedule(
            [link](float dt) {
                if (link->owner != nullptr) {
                    link->owner->tick(dt);
                } else {
                    engine::Director::getInstance()->getScheduler()->unschedule(kTickKey, link.get());
                }
            },
            link.get(), 0.1f, false, kTickKey);
    }

    // A listed key blocks while it plays with a timed stop or its last
    // sound is playing or paused; one still waiting for its delay does not.
    bool isBlockedByExclusiveKey(const T& row) const {
        if (row.exclusiveKeys.empty()) {
            return false;
        }
        std::vector<std::string> keys;
        split(row.exclusiveKeys, ",", keys);
        for (const std::string& key : keys) {
            auto it = conParams.find(key);
            if (it != conParams.end() &&
                (it->second->state == ConParam::kTimedStop || YKUtils::isEffectPlayingOrPaused(it->second->effectId))) {
                return true;
            }
        }
        return false;
    }

    // Counts down delayed starts and timed stops, in key order.
    void tick(float dt) {
        for (auto& entry : conParams) {
            ConParam* record = entry.second;
            if (record->paused || record->state == ConParam::kDone) {
                continue;
            }
            if (record->state == ConParam::kWaitingDelay) {
                record->delay -= dt;
                if (record->delay <= 0) {
                    record->effectId = YKUtils::playEffect(record->effectKey, record->loop, record->volume);
                    record->state = record->duration <= 0 ? ConParam::kDone : ConParam::kTimedStop;
                }
            } else if (record->state == ConParam::kTimedStop) {
                record->duration -= dt;
                if (record->duration < 0) {
                    YKUtils::stopEffect(record->effectId);
                    record->state = ConParam::kDone;
                }
            }
        }
    }

    std::shared_ptr<Link> _link;
};
