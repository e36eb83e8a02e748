/*
 * Forwards platform-style log calls to the engine log, turning null tags, texts and formats into
 * empty strings.
 */
#include "engine/jni/PlatformLog.h"

namespace engine::jni {

void logWrite(int priority, const char* tag, const char* text) {
    // Going through "%s" prints percent signs in the text literally.
    log(priority, tag ? tag : "", "%s", text ? text : "");
}

void logVPrint(int priority, const char* tag, const char* format, va_list args) {
    logv(priority, tag ? tag : "", format ? format : "", args);
}

void logPrint(int priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logVPrint(priority, tag, format, args);
    va_end(args);
}

} // namespace engine::jni
