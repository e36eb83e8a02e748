#pragma once

#include <string>

// Wiring between the bridge's transport, its replies and its timer.
namespace yk_bridge {

// One reply from the Java side, as the native callback receives it.
void onJavaReply(int value, const std::string& text, int action);
bool hasHeldCallback();
// Calls the held callback, if any, with this reply.
void deliverToHeldCallback(int value, const std::string& text);

} // namespace yk_bridge
