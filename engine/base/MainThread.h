#pragma once

#include <functional>

namespace engine {

// Records the calling thread as the main thread.
void markMainThread();
// True on the main thread: the one marked, or else the first thread that asks.
bool isMainThread();

// Where runOnMainThread sends its functions: the frame loop installs its
// scheduler's queue, so code below the director can reach it.
using MainThreadQueue = void (*)(std::function<void()> fn);
void setMainThreadQueue(MainThreadQueue queue);
// Queues fn to run on the main thread at the next tick; callable from any
// thread. Dropped when no queue is installed (nothing would run it).
void runOnMainThread(std::function<void()> fn);

} // namespace engine
