/*
 * Keeps the process-wide application pointer and works out the user's language. A language query
 * takes the locale from currentLocale, cuts it to a short lower-case code and, for the enum form,
 * looks that code up in kLanguages. The override is shared state behind a mutex, while the
 * instance pointer and the GL attributes are plain statics with no lock.
 */
#include "engine/platform/Application.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

Application* gInstance = nullptr;

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
std::mutex& overrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& languageOverride() {
    static std::string locale;
    return locale;
}

struct LanguageCode {
    const char* code;
    LanguageType type;
};

constexpr LanguageCode kLanguages[] = {
    {"en", LanguageType::ENGLISH},  {"zh", LanguageType::CHINESE},   {"fr", LanguageType::FRENCH},
    {"it", LanguageType::ITALIAN},  {"de", LanguageType::GERMAN},    {"es", LanguageType::SPANISH},
    {"nl", LanguageType::DUTCH},    {"ru", LanguageType::RUSSIAN},   {"ko", LanguageType::KOREAN},
    {"ja", LanguageType::JAPANESE}, {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE},
    {"ar", LanguageType::ARABIC},   {"nb", LanguageType::NORWEGIAN}, {"no", LanguageType::NORWEGIAN},
    {"pl", LanguageType::POLISH},   {"tr", LanguageType::TURKISH},   {"uk", LanguageType::UKRAINIAN},
    {"ro", LanguageType::ROMANIAN}, {"bg", LanguageType::BULGARIAN}, {"be", LanguageType::BELARUSIAN},
};

// The locale in effect: the override, else LANG.
std::string currentLocale() {
    {
        std::lock_guard<std::mutex> lock(overrideMutex());
        // The return value is copied while the lock is still held, so a concurrent
        // setLanguageOverride cannot change it midway.
        if (!languageOverride().empty()) return languageOverride();
    }
    const char* lang = std::getenv("LANG");
    return lang ? lang : "";
}

} // namespace

GLContextAttrs Application::_glContextAttrs;

Application::Application() { gInstance = this; }

Application::~Application() {
    // Destroying an older instance must not clear the pointer to a newer one.
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() { return gInstance; }

void Application::initGLContextAttrs() { _glContextAttrs = GLContextAttrs(); }

LanguageType Application::getCurrentLanguage() const { return languageFromLocale(currentLocale()); }

std::string Application::getCurrentLanguageCode() const { return languageCodeFromLocale(currentLocale()); }

void Application::setLanguageOverride(const std::string& locale) {
    std::lock_guard<std::mutex> lock(overrideMutex());
    languageOverride() = locale;
}

std::string Application::languageCodeFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Two or three letters pass, so "C" and "POSIX" become "en"; "fil" is kept as a code, but
    // languageFromLocale has no entry for it and returns ENGLISH.
    bool letters = code.size() >= 2 && code.size() <= 3;
    for (char c : code) letters = letters && c >= 'a' && c <= 'z';
    return letters ? code : "en";
}

LanguageType Application::languageFromLocale(const std::string& locale) {
    std::string code = languageCodeFromLocale(locale);
    for (const auto& entry : kLanguages)
        if (code == entry.code) return entry.type;
    return LanguageType::ENGLISH;
}

} // namespace engine
