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
