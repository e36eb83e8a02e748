#pragma once

#include <string>

// The playback record of one sound key, owned by the sound controller.
struct ConParam {
    // What the controller's tick does with the record.
    enum State : int {
        kStartNow = 0,     // made by preloading, or about to start at once
        kWaitingDelay = 1, // starts when delay has been counted down
        kTimedStop = 2,    // playing; stops when duration has been counted down
        kDone = 3,
    };

    int effectId = -1;              // audio id of the last start of the key
    float duration = 0.0f;          // seconds left until a timed stop
    float delay = 0.0f;             // seconds left until a delayed start
    std::string effectKey = "none"; // effect-registry key of the chosen file
    bool paused = false;            // the tick skips a paused record
    bool loop = true;
    int state = kStartNow;
    float volume = 1.0f;
};
