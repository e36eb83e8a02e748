/*
 * Holds the language the game runs in and turns it into the name that the data tables compare. On
 * creation the singleton reads the stored number and asks the application object only when that
 * number is -1. Reading and setting both end in useLanguage, which changes number and name
 * together; a table then refills on its next lookup if the name differs.
 */
#include "ConfigLanguageSetting.h"

#include <iterator>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace {

constexpr const char* kLanguageKey = "LanguageType";
// Stored number meaning "use the device's language".
constexpr int kDeviceLanguage = -1;

// The device's language from the application object; English when there is
// none yet.
engine::LanguageType deviceLanguage() {
    const engine::Application* application = engine::Application::getInstance();
    if (application == nullptr) {
        engine::log(engine::LOG_WARN, "YKUtils", "%s: %s", "ConfigLanguageSetting",
                    "no application object, using English");
        return engine::LanguageType::ENGLISH;
    }
    return application->getCurrentLanguage();
}

} // namespace

ConfigLanguageSetting* ConfigLanguageSetting::s_pInstance = nullptr;

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (s_pInstance == nullptr) {
        s_pInstance = new ConfigLanguageSetting;
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance;
}

void ConfigLanguageSetting::release() {
    delete s_pInstance;
    // Without the reset, instance() would hand out the deleted object. Pointers taken before
    // release() are no longer valid.
    s_pInstance = nullptr;
}

void ConfigLanguageSetting::queryUsedLanguage() {
    // The default equals the marker, so a missing entry and a stored -1 take the same path.
    const int stored = engine::KeyValueStore::getInstance()->getIntegerForKey(kLanguageKey, kDeviceLanguage);
    useLanguage(stored == kDeviceLanguage ? deviceLanguage() : static_cast<engine::LanguageType>(stored));
}

void ConfigLanguageSetting::setCurLanguage(engine::LanguageType language) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setIntegerForKey(kLanguageKey, static_cast<int>(language));
    store->flush();
    useLanguage(language);
}

void ConfigLanguageSetting::useLanguage(engine::LanguageType language) {
    m_curLanguage = language;
    m_curLanguageName = calcLanguageName(language);
}

std::string ConfigLanguageSetting::calcLanguageName(engine::LanguageType language) {
    // The language's number is the index: 1 gives "Chinese" and 12 gives "Arabic". "Default" is
    // entry 6 and also the answer for negative numbers and for 13 and above.
    static const char* const kNames[] = {
        "English", "Chinese", "French",   "Italian",   "German",     "Spanish", "Default",
        "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic",
    };
    const int number = static_cast<int>(language);
    if (number < 0 || number >= static_cast<int>(std::size(kNames))) {
        return "Default";
    }
    return kNames[number];
}
