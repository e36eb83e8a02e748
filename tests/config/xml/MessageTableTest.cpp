// The XML reader's rows and conversions, and the message table's lookups and
// reload by language, over files in a temporary search path.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Classes/config/ConfigLanguageSetting.h"
#include "Classes/config/MessageTemplate.h"
#include "Classes/config/XmlTable.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/GameSettingsScope.h"
#include "tests/support/TempDir.h"

namespace {

class XmlTableTest : public ::testing::Test {
protected:
    // The files member is declared further down, but members are constructed before this body
    // runs, so its path already exists here.
    XmlTableTest() { engine::FileUtils::getInstance()->setSearchPaths({files.path()}); }
    ~XmlTableTest() override {
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    // Parses the text as a file in the search path.
    std::unique_ptr<XmlTable> parse(const std::string& xml) {
        files.write("t.xml", xml);
        // Each call overwrites the same t.xml, so whatever FileUtils remembers from earlier
        // lookups is dropped before the file is read.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        auto table = std::make_unique<XmlTable>();
        table->parse("t.xml");
        return table;
    }

    TempDir files;
};

// The key is the value of the first attribute, whatever its name, so Text="no key" is a row under
// "no key". The element name does not matter either. The second "b" and the row without attributes
// are dropped, which leaves three of the five.
TEST_F(XmlTableTest, RowsAreKeyedByTheFirstAttributeFirstOneWinning) {
    auto table = parse(R"(<?xml version="1.0"?><XML_TABLE>)"
                       R"(<row Key="b" Text="first b" n="1"/>)"
                       R"(<other Key="a" Text="x &amp; y"/>)"
                       R"(<row Key="b" Text="second b"/>)"
                       R"(<row/>)"
                       R"(<row Text="no key"/>)"
                       R"(</XML_TABLE>)");
    const auto& rows = table->queryAttributes();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(table->queryAttribute("b")->convertToString("Text"), "first b");
    EXPECT_EQ(table->queryAttribute("a")->convertToString("Text"), "x & y");
    EXPECT_EQ(table->queryAttribute("no key")->convertToString("Key"), "");
    EXPECT_EQ(table->queryAttribute("missing"), nullptr);
    EXPECT_EQ(rows.size(), 3u); // the failed query added nothing
}

TEST_F(XmlTableTest, FilesWithoutATableGiveNoRows) {
    // Hides the fixture's member of the same name within this test; parse() still writes to the
    // temporary folder. Rows need well-formed XML under an XML_TABLE root, and a malformed file
    // gives none at all, not even the row it had already opened.
    const char* const files[] = {
        "",
        R"(<OTHER_TABLE><row Key="a"/></OTHER_TABLE>)",
        R"(<XML_TABLE><row Key="a" Text="unclosed"></XML_TABLE>)",
        R"(<XML_TABLE><row Key="a" Key="b"/></XML_TABLE>)", // a repeated attribute is malformed XML
        "\xff\xfe<not xml",
    };
    for (const char* xml : files) {
        EXPECT_TRUE(parse(xml)->queryAttributes().empty()) << xml;
    }
    XmlTableAttributes row; // what the reader does with a name it meets twice
    row.add("a", "first");
    row.add("a", "second");
    EXPECT_EQ(row.convertToString("a"), "first");

    XmlTable missing;
    missing.parse("no/such/file.xml");
    EXPECT_TRUE(missing.queryAttributes().empty());
}

TEST_F(XmlTableTest, ConversionsOfValues) {
    auto table = parse(R"(<XML_TABLE><r k="r" one="1" zero="0" t="true" T="True" word="yes" digits="12abc" )"
                       R"(neg="-7" big="99999999999" f="2.5x" huge="1e300" empty=""/></XML_TABLE>)");
    const XmlTableAttributes* row = table->queryAttribute("r");
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* name;
        bool asBool;
        int asInt;
    };
    // Integers come from the leading digits, 0 if there are none, and are capped at the int
    // maximum: "12abc" gives 12 and 99999999999 gives 2147483647. As a bool, "true" and the
    // non-zero numbers are true, while "True" and "yes" are false. An absent attribute reads like
    // an empty one.
    const Case cases[] = {
        {"one", true, 1},     {"zero", false, 0}, {"t", true, 0},      {"T", false, 0},      {"word", false, 0},
        {"digits", true, 12}, {"neg", true, -7},  {"empty", false, 0}, {"absent", false, 0}, {"big", true, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(row->convertToBool(c.name), c.asBool) << c.name;
        EXPECT_EQ(row->convertToInt(c.name), c.asInt) << c.name;
    }
    EXPECT_FLOAT_EQ(row->convertToFloat("f"), 2.5f);
    EXPECT_FLOAT_EQ(row->convertToFloat("absent"), 0.0f);
    // 1e300 exceeds the float range, about 3.4e38, and becomes infinity.
    EXPECT_TRUE(std::isinf(row->convertToFloat("huge")));
    // The twelve include the key attribute k; asking for "absent" added nothing.
    EXPECT_EQ(row->attributes().size(), 12u);
}

class MessageTableTest : public XmlTableTest {
protected:
    // The French file has just one of the default file's keys, so a lookup shows whether its rows
    // replace the default ones or are merged with them.
    MessageTableTest() {
        files.write("configXml/MessageTemplate.xml",
                    R"(<XML_TABLE><m Key="notifi:nextday" Text="Come back|||Play"/>)"
                    R"(<m Key="info:rate_us" Text="Rate us"/><m Text="keyless"/></XML_TABLE>)");
        files.write("configXml/MessageTemplate_French.xml",
                    R"(<XML_TABLE><m Key="info:rate_us" Text="Notez-nous"/></XML_TABLE>)");
        engine::FileUtils::getInstance()->purgeCachedEntries();
        // Runs after the settings member is constructed, so the choice is made inside that scope.
        // A fixed start language keeps the tests independent of what ran before.
        ConfigLanguageSetting::instance()->setCurLanguage(engine::LanguageType::ENGLISH);
    }
    // This body runs before the settings and the temporary folder are destroyed. With the table
    // emptied, the next test loads its own rows.
    ~MessageTableTest() override { emptyTable<MessageTemplate>(); }

    // A missing row becomes "<null>", which keeps it apart from a row whose text is empty.
    static std::string text(const char* key) {
        const MessageTemplate* row = ConfigDataTemplateXml<MessageTemplate>::Tem(key);
        return row == nullptr ? "<null>" : row->text;
    }

    GameSettingsScope settings{"en_US.UTF-8"};
};

TEST_F(MessageTableTest, LookupsAndReloadOnALanguageChange) {
    EXPECT_EQ(text("notifi:nextday"), "Come back|||Play");
    EXPECT_EQ(text("info:rate_us"), "Rate us");
    EXPECT_EQ(text(""), "keyless"); // a row without "Key" sits under the empty key
    EXPECT_EQ(text("notifi:thirdday"), "<null>");

    ConfigLanguageSetting::instance()->setCurLanguage(engine::LanguageType::FRENCH);
    // No explicit reload is needed: the lookup itself follows the new language.
    EXPECT_EQ(text("info:rate_us"), "Notez-nous");
    // The French rows replace the default ones, so a key that the French file lacks is not found,
    // even though the default file has it.
    EXPECT_EQ(text("notifi:nextday"), "<null>");

    ConfigLanguageSetting::instance()->setCurLanguage(engine::LanguageType::GERMAN); // no file of its own
    // A language without a file falls back to the default file as a whole.
    EXPECT_EQ(text("info:rate_us"), "Rate us");
}

TEST_F(MessageTableTest, FileNamesByLanguage) {
    // The name is given even though the temporary folder holds no such file.
    EXPECT_EQ(MessageTemplate::fileForLanguage("Chinese"), "configXml/MessageTemplate_Chinese.xml");
    EXPECT_EQ(MessageTemplate::fileForLanguage("Korean"), "configXml/MessageTemplate_Korean.xml");
    EXPECT_EQ(MessageTemplate::fileForLanguage("English"), "configXml/MessageTemplate.xml");
    EXPECT_EQ(MessageTemplate::fileForLanguage("Default"), "configXml/MessageTemplate.xml");
}

TEST_F(MessageTableTest, MissingFileGivesAnEmptyTable) {
    engine::FileUtils::getInstance()->setSearchPaths({files.path() + "nowhere/"});
    // No lookup has run in this test yet, so the first one loads from the folder set here.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(text("info:rate_us"), "<null>");
}

TEST_F(MessageTableTest, TheGameMessageFileHasEveryKeyTheGameLooksUp) {
    // Replaces the temporary folder, so the rows come from the game's own file and not from the
    // fixture's small one.
    engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
    engine::FileUtils::getInstance()->purgeCachedEntries();
    for (const char* key : {"notifi:nextday", "notifi:thirdday", "notifi:fourthday", "snapshot:share", "snapshot:email",
                            "snapshot:photos", "info:contact_us", "info:like_us", "info:rate_us"}) {
        EXPECT_NE(text(key), "<null>") << key;
        EXPECT_NE(text(key), "") << key;
    }
}

} // namespace
