/*
 * Formats each line in logv, then hands it to the newest live LogCapture or, without one, to
 * stderr. One mutex guards gCapture, the links between captures and their stored lines, so one
 * thread may read a capture while others log. The captures form a chain through _previous, which
 * the constructor extends and the destructor repairs.
 */
#include "engine/base/Log.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// A function-local static is built on first use, so logging also works during the start-up of
// other static objects.
std::mutex& captureMutex() {
    static std::mutex mutex;
    return mutex;
}

LogCapture* gCapture = nullptr;

char priorityLetter(int priority) {
    switch (priority) {
    case LOG_VERBOSE: return 'V';
    case LOG_DEBUG: return 'D';
    case LOG_INFO: return 'I';
    case LOG_WARN: return 'W';
    case LOG_ERROR: return 'E';
    // Values outside the enum still get a letter: 7 gives F, 0 gives V.
    default: return priority > LOG_ERROR ? 'F' : 'V';
    }
}

std::string format(const char* fmt, va_list args) {
    if (!fmt) return "";
    char small[512];
    va_list copy;
    // The first vsnprintf uses up the copy, leaving args intact for a second pass.
    va_copy(copy, args);
    int needed = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (needed < 0) return "";
    // needed excludes the terminator: 511 characters still fit in small, 512 take the longer path.
    if (static_cast<size_t>(needed) < sizeof small) return std::string(small, static_cast<size_t>(needed));
    std::string text(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), fmt, args);
    text.resize(static_cast<size_t>(needed));
    return text;
}

void writeAll(const std::string& line) {
    const char* p = line.data();
    size_t left = line.size();
    while (left > 0) {
        // write may accept only part of the line, so the loop resumes at the first unsent byte.
        ssize_t written = ::write(STDERR_FILENO, p, left);
        if (written <= 0) return;
        p += written;
        left -= static_cast<size_t>(written);
    }
}

} // namespace

void log(int priority, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    logv(priority, tag, fmt, args);
    va_end(args);
}

void logv(int priority, const char* tag, const char* fmt, va_list args) {
    std::string line;
    line += priorityLetter(priority);
    line += '/';
    line += tag ? tag : "";
    line += ": ";
    line += format(fmt, args);
    {
        // The lock ends with this block, so a slow stderr does not hold it.
        std::lock_guard<std::mutex> lock(captureMutex());
        if (gCapture) {
            gCapture->append(std::move(line));
            return;
        }
    }
    line += '\n';
    writeAll(line);
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(captureMutex());
    _previous = gCapture;
    gCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(captureMutex());
    if (gCapture == this) {
        gCapture = _previous;
        return;
    }
    // Destroyed out of order: unlink from the chain.
    for (LogCapture* c = gCapture; c; c = c->_previous) {
        if (c->_previous == this) {
            // With A, B and C created in that order, destroying B links C to A, so the end of C
            // restores A and not a dead object.
            c->_previous = _previous;
            break;
        }
    }
}

// Takes no lock because logv already holds the mutex, which is not recursive.
void LogCapture::append(std::string line) { _lines.push_back(std::move(line)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(captureMutex());
    return _lines;
}

size_t LogCapture::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(captureMutex());
    size_t n = 0;
    for (const auto& line : _lines)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(captureMutex());
    _lines.clear();
}

} // namespace engine
