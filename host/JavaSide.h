#pragma once

#include <cstdint>
#include <string>

struct HostOptions;

// The embedded JVM with the stand-in Java side (yk.utils.HostBridge): starts
// it, binds the bridge's native reply callback and delivers due replies
// once per frame. Without a JVM the host runs on and bridge calls do nothing.
namespace java_side {

// False (and a log line) when the JVM cannot start.
bool start(const HostOptions& options, bool windowed);
bool isRunning();
// Sends the Java side's replies that are due at nowMs (the host's wall clock).
void pump(int64_t nowMs);

} // namespace java_side
