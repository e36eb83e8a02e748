#pragma once

#include <string>

#include "engine/platform/Application.h"

// The game's current language: its number and its name, which the data
// tables compare to decide on a refill. The number is kept in the key-value
// store under "LanguageType"; -1 or no stored value means the device's
// language. Main thread only.
class ConfigLanguageSetting {
public:
    // The singleton, created on first use from the stored or device language.
    static ConfigLanguageSetting* instance();
    // Destroys the singleton; the next instance() creates a new one.
    static void release();

    // Takes the stored language, or the device's when none is stored.
    void queryUsedLanguage();
    // Stores the language (and flushes the store), then makes it current.
    void setCurLanguage(engine::LanguageType language);

    engine::LanguageType getCurLanguage() const { return m_curLanguage; }
    std::string getCurLanguageName() const { return m_curLanguageName; }

    // "English", "Chinese", … by number; "Default" for unknown numbers.
    static std::string calcLanguageName(engine::LanguageType language);

private:
    ConfigLanguageSetting() = default;
    void useLanguage(engine::LanguageType language);

    static ConfigLanguageSetting* s_pInstance;

    std::string m_curLanguageName;
    engine::LanguageType m_curLanguage = engine::LanguageType::ENGLISH;
};
