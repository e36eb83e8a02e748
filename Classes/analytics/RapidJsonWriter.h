#pragma once

// RapidJSON's writer into a string buffer. Include this in place of
// <rapidjson/writer.h> and <rapidjson/stringbuffer.h>, before any other
// RapidJSON header: like the DOM (see RapidJsonDocument.h), the writer's
// stack adds offsets to a null pointer before its first allocation, so the
// sanitizer's pointer-overflow check is off for RapidJSON's own code only.
#include "Classes/styles/RapidJsonDocument.h"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif

#include <string>

#include "engine/base/Utf8.h"

// Writes text as a JSON string. Malformed UTF-8 is written as U+FFFD, so the
// document stays valid JSON whatever the text holds.
inline void writeText(rapidjson::Writer<rapidjson::StringBuffer>& writer, const std::string& text) {
    std::string clean;
    engine::utf8::sanitize(text, clean);
    writer.String(clean.data(), static_cast<rapidjson::SizeType>(clean.size()));
}
