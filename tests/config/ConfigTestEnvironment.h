#pragma once

#include <string>

#include "Classes/config/ConfigLanguageSetting.h"

// Test helpers shared by the configuration tests. The global environment keeps
// the key-value store in a fresh temporary folder and provides an application
// object whose device language is French.
namespace configtest {

// The language the test application reports as the device's.
constexpr engine::LanguageType kDeviceLanguage = engine::LanguageType::FRENCH;

// Makes `language` current through the language setting.
void useLanguage(engine::LanguageType language);

// Empties the store and drops the language singleton, as on a first launch.
void resetLanguageSetting();

} // namespace configtest
