/*
 * Checks how a locale string becomes a language and a language code, how an override takes
 * precedence over LANG, and how the application instance is registered. The locale checks use
 * static functions and need no object; the others create a TestApplication on the stack, which
 * getInstance() returns for as long as it lives.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Application.h"

namespace {

using engine::Application;
using engine::LanguageType;

class TestApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

TEST(ApplicationTest, LanguageFromLocale) {
    // The enum and the code are separate results. "sv_SE" has no language of its own in the enum
    // and falls back to ENGLISH, but its code stays "sv". The rows also cover a hyphen as
    // separator, upper case, an "@" suffix, and "C", "POSIX" and an empty locale, which read as
    // English.
    const struct {
        const char* locale;
        LanguageType language;
        const char* code;
    } cases[] = {
        {"en_US.UTF-8", LanguageType::ENGLISH, "en"},  {"zh_CN.UTF-8", LanguageType::CHINESE, "zh"},
        {"zh_TW", LanguageType::CHINESE, "zh"},        {"fr_FR", LanguageType::FRENCH, "fr"},
        {"it", LanguageType::ITALIAN, "it"},           {"de_DE@euro", LanguageType::GERMAN, "de"},
        {"es_ES.UTF-8", LanguageType::SPANISH, "es"},  {"nl_NL", LanguageType::DUTCH, "nl"},
        {"ru_RU", LanguageType::RUSSIAN, "ru"},        {"ko_KR", LanguageType::KOREAN, "ko"},
        {"ja_JP.UTF-8", LanguageType::JAPANESE, "ja"}, {"hu_HU", LanguageType::HUNGARIAN, "hu"},
        {"pt-BR", LanguageType::PORTUGUESE, "pt"},     {"AR_EG", LanguageType::ARABIC, "ar"},
        {"pl_PL", LanguageType::POLISH, "pl"},         {"C", LanguageType::ENGLISH, "en"},
        {"POSIX", LanguageType::ENGLISH, "en"},        {"", LanguageType::ENGLISH, "en"},
        {"sv_SE", LanguageType::ENGLISH, "sv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Application::languageFromLocale(c.locale), c.language);
        EXPECT_EQ(Application::languageCodeFromLocale(c.locale), c.code);
    }
    // Pins the numeric values, so that reordering the enum is noticed.
    EXPECT_EQ(static_cast<int>(LanguageType::ARABIC), 12);
    EXPECT_EQ(static_cast<int>(LanguageType::HUNGARIAN), 10);
}

TEST(ApplicationTest, OverrideWinsOverLang) {
    TestApplication app;
    ASSERT_EQ(Application::getInstance(), &app);
    const char* lang = std::getenv("LANG");
    // The expected value is computed from the LANG of the machine, so the test holds wherever it
    // runs, also when LANG is unset.
    EXPECT_EQ(app.getCurrentLanguage(), Application::languageFromLocale(lang ? lang : ""));

    Application::setLanguageOverride("ja_JP.UTF-8");
    EXPECT_EQ(app.getCurrentLanguage(), LanguageType::JAPANESE);
    EXPECT_EQ(app.getCurrentLanguageCode(), "ja");
    // An empty override removes the earlier one, and LANG counts again.
    Application::setLanguageOverride("");
    EXPECT_EQ(app.getCurrentLanguageCode(), Application::languageCodeFromLocale(lang ? lang : ""));
}

TEST(ApplicationTest, InstanceAndContextAttributes) {
    {
        TestApplication app;
        app.initGLContextAttrs();
        const auto& attrs = Application::getGLContextAttrs();
        // Just the sum is fixed: 8 bits for each of the four channels passes, and so does any
        // other split of 32.
        EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
        EXPECT_EQ(attrs.depthBits, 24);
        EXPECT_EQ(attrs.stencilBits, 8);
        EXPECT_TRUE(app.applicationDidFinishLaunching());
    }
    // The inner scope has ended, so the destructor has run and must have cleared the registered
    // instance.
    EXPECT_EQ(Application::getInstance(), nullptr);
}

} // namespace
