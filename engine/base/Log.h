#pragma once

#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

// Priorities as on Android.
enum LogPriority : int {
    LOG_VERBOSE = 2,
    LOG_DEBUG = 3,
    LOG_INFO = 4,
    LOG_WARN = 5,
    LOG_ERROR = 6,
};

// Writes one line "P/tag: text" (P one of V D I W E) to stderr with a single
// write, so lines from several threads never interleave.
void log(int priority, const char* tag, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
void logv(int priority, const char* tag, const char* format, va_list args);

// While alive, collects every log line (without the newline) instead of
// writing it to stderr. Captures nest: the newest one receives the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Number of captured lines containing text.
    size_t count(const std::string& text) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    void clear();

private:
    friend void logv(int, const char*, const char*, va_list);
    void append(std::string line);

    LogCapture* _previous;
    std::vector<std::string> _lines;
};

} // namespace engine
