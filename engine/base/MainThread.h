#pragma once

namespace engine {

// Records the calling thread as the main thread.
void markMainThread();
// True on the main thread: the one marked, or else the first thread that asks.
bool isMainThread();

} // namespace engine
