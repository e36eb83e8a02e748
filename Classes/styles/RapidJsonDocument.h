#pragma once

// RapidJSON's DOM. Include this in place of <rapidjson/document.h>, and before
// any other RapidJSON header: RapidJSON's parse stack starts as a null pointer
// and adds offsets to it before its first allocation, which the sanitizer's
// pointer-overflow check reports; the arithmetic is never dereferenced, so
// that check is off for RapidJSON's own code only. The standard headers it
// uses come first, so that the attribute reaches none of their declarations.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iosfwd>
#include <iterator>
#include <limits>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif
