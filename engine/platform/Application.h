#pragma once

#include <string>

namespace engine {

// The framebuffer the game asks for.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// Languages in the order the game numbers them.
enum class LanguageType : int {
    ENGLISH = 0,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
    TURKISH,
    UKRAINIAN,
    ROMANIAN,
    BULGARIAN,
    BELARUSIAN,
};

// The game's application object. The game derives one; constructing it makes
// it the process-wide instance, and the host calls the hooks.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The instance most recently constructed and still alive, or null.
    static Application* getInstance();

    // Called once the window and Director are ready; false stops the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Framebuffer wishes, asked before the GL context is made.
    virtual void initGLContextAttrs();
    // The attributes the last initGLContextAttrs chose (defaults until then).
    static const GLContextAttrs& getGLContextAttrs() { return _glContextAttrs; }
    static void setGLContextAttrs(const GLContextAttrs& attrs) { _glContextAttrs = attrs; }

    // From the language override, else from the LANG environment variable
    // (read, never written), else English.
    LanguageType getCurrentLanguage() const;
    // The two-letter ISO 639-1 code, e.g. "en".
    std::string getCurrentLanguageCode() const;
    // Sets a locale such as "fr_FR.UTF-8" or "de" that wins over LANG; "" clears it.
    static void setLanguageOverride(const std::string& locale);

    // Maps a locale name to a language: "zh_CN.UTF-8" -> CHINESE; unknown -> ENGLISH.
    static LanguageType languageFromLocale(const std::string& locale);
    // The two-letter code of a locale: "pt_BR" -> "pt"; "" or "C"/"POSIX" -> "en".
    static std::string languageCodeFromLocale(const std::string& locale);

protected:
    static GLContextAttrs _glContextAttrs;
};

} // namespace engine
