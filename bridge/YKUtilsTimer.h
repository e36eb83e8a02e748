#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

// The one scheduler target of the bridge's timers: one-shot deferrals
// (keys "_utilsTimer" + counter), the next-tick delivery of Java replies to
// the held callback, and the effect fades of the sound helpers. Made on first
// need and kept until the process ends.
class YKUtilsTimer : public engine::Ref {
public:
    ~YKUtilsTimer() override = default;

    // The singleton, made if needed.
    static YKUtilsTimer* getInstance();

    // Runs fn once, at the first scheduler tick after `seconds` have passed
    // (0: the next tick). Every call gets a key of its own, so none replaces
    // another.
    static void delayExecute(float seconds, std::function<void(float)> fn);
    void execute(float seconds, std::function<void(float)> fn);

    // Delivers a reply to the held callback at the next tick. The reply's
    // value and text travel with the delivery, so later replies cannot
    // change them.
    static void start(int value, std::string text);

private:
    YKUtilsTimer() = default;
    void onTimer(int value, const std::string& text);
};
