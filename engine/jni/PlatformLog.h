#pragma once

#include <cstdarg>

#include "engine/base/Log.h"

// The platform log as the game's native code knows it from the device:
// priority (engine::LOG_DEBUG...), tag and text. On the desktop each line
// goes to standard error through engine::log.
namespace engine::jni {

void logWrite(int priority, const char* tag, const char* text);
void logPrint(int priority, const char* tag, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
void logVPrint(int priority, const char* tag, const char* format, va_list args);

} // namespace engine::jni
