/*
 * Writes Value trees to plist files through FileUtils, reads them back and compares the two, and
 * also feeds plist text straight to the in-memory readers. Tables of cases run through one loop
 * per test, with a TempDir holding the files where files are needed. For damaged, missing, wrongly
 * rooted or too deeply nested input the tests expect an empty container, and a LogCapture counts
 * the lines logged meanwhile. Two helpers build nesting of a chosen depth, one as text and one as
 * a Value, so that the reader and the writer are held to the same limit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"

namespace {

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The written and expected values are kept apart because some kinds change on the way: a float
// comes back as a double, and a map with int keys comes back with text keys, 7 as "7".
struct RoundTripCase {
    const char* name;
    Value written;
    Value expected; // what reading the file back yields
};

// Every kind a plist holds survives a write and a read.
TEST(PlistTest, MapRoundTrips) {
    // The numbers sit where a narrower type would lose them. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so a detour through double would give ...992. 4000000000 is past the int
    // maximum of 2147483647 but still fits 32 unsigned bits. The carriage returns matter because
    // XML line-end handling turns a raw \r or \r\n into \n, so they survive only when written in
    // escaped form.
    const RoundTripCase cases[] = {
        {"zero", Value(0), Value(0)},
        {"negative", Value(-17), Value(-17)},
        {"int max", Value(std::numeric_limits<int>::max()), Value(std::numeric_limits<int>::max())},
        {"int min", Value(std::numeric_limits<int>::min()), Value(std::numeric_limits<int>::min())},
        {"unsigned beyond int", Value(4000000000u), Value(4000000000u)},
        {"64-bit", Value(int64_t(9007199254740993)), Value(int64_t(9007199254740993))},
        {"64-bit negative", Value(int64_t(-4000000000)), Value(int64_t(-4000000000))},
        {"int64 max", Value(std::numeric_limits<int64_t>::max()), Value(std::numeric_limits<int64_t>::max())},
        {"int64 min", Value(std::numeric_limits<int64_t>::min()), Value(std::numeric_limits<int64_t>::min())},
        {"infinity", Value(std::numeric_limits<double>::infinity()), Value(std::numeric_limits<double>::infinity())},
        {"carriage returns", Value("a\rb\r\nc\td"), Value("a\rb\r\nc\td")},
        {"double", Value(0.1), Value(0.1)},
        {"tiny double", Value(1e-300), Value(1e-300)},
        {"float reads as double", Value(-2.5f), Value(-2.5)},
        {"true", Value(true), Value(true)},
        {"false", Value(false), Value(false)},
        {"empty string", Value(""), Value("")},
        {"xml specials", Value("<a href=\"x\">&amp; 'q' ]]> </a>"), Value("<a href=\"x\">&amp; 'q' ]]> </a>")},
        {"spaces and lines", Value("  two\n lines  "), Value("  two\n lines  ")},
        {"utf-8", Value("h\xC3\xA9llo \xE4\xB8\xAD \xF0\x9F\x98\x80"),
         Value("h\xC3\xA9llo \xE4\xB8\xAD \xF0\x9F\x98\x80")},
        {"numeric text stays text", Value("42"), Value("42")},
        {"array", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(false)}),
         Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(false)})},
        {"nested dict",
         Value(ValueMap{{"inner", Value(ValueMap{{"deep", Value(ValueVector{Value(ValueMap{{"k", Value(3)}})})}})}}),
         Value(ValueMap{{"inner", Value(ValueMap{{"deep", Value(ValueVector{Value(ValueMap{{"k", Value(3)}})})}})}})},
        {"empty dict", Value(ValueMap{}), Value(ValueMap{})},
        {"int keys become text", Value(engine::ValueMapIntKey{{7, Value("seven")}}),
         Value(ValueMap{{"7", Value("seven")}})},
    };
    TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The key carries characters that XML has to escape, so each case tests the escaping of
        // keys along with its value.
        const std::string key = std::string("key <&> ") + c.name;
        std::string path = dir.path() + "case.plist";
        // The cases share one path. A failed write has to end the test here, or the read below
        // would pick up the file of the case before.
        ASSERT_TRUE(files->writeValueMapToFile(ValueMap{{key, c.written}}, path));
        ValueMap read = files->getValueMapFromFile(path);
        // The size is checked before the lookup, so a lost or extra entry is reported as such and
        // not as a wrong value.
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[key], c.expected) << files->getStringFromFile(path);
    }
}

TEST(PlistTest, VectorRoundTripAndFileText) {
    TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    // The dict names b before a, so the order in which the entries were given cannot by itself
    // produce the sorted file expected below.
    ValueVector vector{Value(1), Value(2.25f), Value("a&b"), Value(ValueMap{{"b", Value(true)}, {"a", Value(1)}})};
    std::string path = dir.path() + "list.plist";
    ASSERT_TRUE(files->writeValueVectorToFile(vector, path));
    ValueVector read = files->getValueVectorFromFile(path);
    ASSERT_EQ(read.size(), 4u);
    // 2.25 has an exact binary form, so plain equality holds after the trip through text.
    EXPECT_EQ(read[1].asFloat(), 2.25f);
    EXPECT_EQ(read[2].asString(), "a&b");
    EXPECT_TRUE(read[3].asValueMap().at("b").asBool());
    std::string text = files->getStringFromFile(path);
    EXPECT_NE(text.find("a&amp;b"), std::string::npos);
    // Keys are written in order, so equal content gives an equal file.
    EXPECT_LT(text.find("<key>a</key>"), text.find("<key>b</key>"));
    // Writing a dict over the list must replace the whole file: the map reader below would refuse
    // a root that is still an array.
    EXPECT_TRUE(files->writeToFile(ValueMap{{"x", Value(1)}}, path));
    EXPECT_EQ(files->getValueMapFromFile(path).at("x").asInt(), 1);
}

TEST(PlistTest, ReadsHandWrittenForms) {
    // "lonely" is followed by another key instead of a value, so the reader has to drop it and
    // still pair "real" with 3.5. The element after "unknown" is no plist kind, and its key is
    // dropped with it.
    const std::string text =
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
        "<key>date</key><date>2026-01-01T00:00:00Z</date>"
        "<key>data</key><data>AAEC</data>"
        "<key>lonely</key>"
        "<key>real</key><real> 3.5 </real>"
        "<key>big</key><integer>9999999999</integer>"
        "<key>empty</key><string/>"
        "<key>unknown</key><thing>1</thing>"
        "</dict></plist>";
    ValueMap map = FileUtils::getInstance()->getValueMapFromData(text.data(), text.size());
    // Dates and data have no kind of their own in a Value. Both arrive as strings holding the
    // element's text, and the data is not decoded.
    EXPECT_EQ(map["date"].asString(), "2026-01-01T00:00:00Z");
    EXPECT_EQ(map["data"].asString(), "AAEC");
    // The blanks around the number inside the element are ignored.
    EXPECT_DOUBLE_EQ(map["real"].asDouble(), 3.5);
    EXPECT_EQ(map["big"], Value(int64_t(9999999999)));
    // The type is checked as well, to tell an empty string from an entry that was left out.
    EXPECT_EQ(map["empty"].getType(), Value::Type::STRING);
    EXPECT_EQ(map.count("lonely"), 0u);
    EXPECT_EQ(map.count("unknown"), 0u);
    // A bare dict without the plist wrapper is accepted too.
    const std::string bare = "<dict><key>a</key><integer>5</integer></dict>";
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromData(bare.data(), bare.size())["a"].asInt(), 5);
}

// Two levels give "<array><array></array></array>": the innermost array is empty, and zero levels
// give an empty string.
std::string nestedArrays(int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += "<array>";
    for (int i = 0; i < levels; ++i) s += "</array>";
    return s;
}

TEST(PlistTest, DamagedInputYieldsEmptyAndOneLogLine) {
    // The text is a std::string because the binary case holds a NUL: the eight characters of
    // "bplist00" and three more bytes make the length of 11 passed there. In the deep case the
    // dict adds a level to the 300 arrays, so raising kMaxNesting to 301 or more would make that
    // input valid and fail the test.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "hello world"},
        {"truncated", "<plist><dict><key>a</key><integer>1</integer>"},
        {"mismatched", "<plist><dict></array></plist>"},
        {"wrong root kind", "<plist><array><integer>1</integer></array></plist>"},
        {"empty plist", "<plist></plist>"},
        {"nested too deeply", "<plist><dict><key>a</key>" + nestedArrays(300) + "</dict></plist>"},
        {"binary", std::string("bplist00\x00\xff\x01", 11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case starts the count at zero, so a silent case cannot hide
        // behind a noisy one.
        engine::LogCapture capture;
        EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromData(c.text.data(), c.text.size()).empty());
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    // This capture spans both calls below, so its count adds up: one line after the first, two
    // after the second.
    engine::LogCapture capture;
    // Well-formed, but with a dict at the root where the vector reader needs an array; "wrong root
    // kind" above is the same mistake the other way round.
    const std::string dict = "<plist><dict/></plist>";
    EXPECT_TRUE(FileUtils::getInstance()->getValueVectorFromData(dict.data(), dict.size()).empty());
    EXPECT_EQ(capture.lines().size(), 1u);
    // A null pointer with length zero is handled like empty text: an empty result and one line.
    EXPECT_TRUE(FileUtils::getInstance()->getValueVectorFromData(nullptr, 0).empty());
    EXPECT_EQ(capture.lines().size(), 2u);
}

// Integers beyond 32 bits keep their exact value, to the ends of 64 bits.
TEST(PlistTest, ReadsSixtyFourBitIntegersExactly) {
    // Each expected value uses the narrowest of int, unsigned and int64_t that holds the number.
    // The entries step over the borders: 4294967295 is the last that fits unsigned, 4294967296
    // needs 64 bits, and -2147483649 is one below the int minimum.
    const struct {
        const char* text;
        Value expected;
    } cases[] = {
        {"2147483647", Value(2147483647)},
        {"4294967295", Value(4294967295u)},
        {"4294967296", Value(int64_t(4294967296))},
        {"-2147483649", Value(int64_t(-2147483649))},
        {"9007199254740993", Value(int64_t(9007199254740993))},
        {"9223372036854775807", Value(std::numeric_limits<int64_t>::max())},
        {"-9223372036854775808", Value(std::numeric_limits<int64_t>::min())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text =
            std::string("<plist><dict><key>n</key><integer>") + c.text + "</integer></dict></plist>";
        ValueMap map = FileUtils::getInstance()->getValueMapFromData(text.data(), text.size());
        EXPECT_EQ(map["n"], c.expected);
        // Serialising the map again must give the same digits inside an integer element, so a
        // number that had turned into a real on the way would be noticed.
        EXPECT_NE(engine::plist::serialize(Value(map)).find(std::string("<integer>") + c.text + "</integer>"),
                  std::string::npos);
    }
}

// True when text is UTF-8 made only of characters an XML 1.0 document may hold.
bool onlyXmlCharacters(const std::string& text) {
    // The cleaned copy is dropped. Only the return value counts, where zero means that nothing had
    // to be replaced.
    std::string clean;
    // Below 0x20 just tab, line feed and carriage return pass. The gaps between the ranges shut
    // out the surrogates D800 to DFFF and the two code points FFFE and FFFF.
    return engine::utf8::sanitize(text, clean, [](char32_t c) {
               return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
                      c >= 0x10000;
           }) == 0;
}

// What XML cannot carry is written as U+FFFD, with one log line per file.
TEST(PlistTest, TextXmlCannotCarryIsWrittenAsReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    // The NUL case passes its length, since a plain literal would end at "ab". The control
    // characters are split over two literals because b is a hex digit and "\x01b" would be read as
    // one escape. In the cut sequence only the lead byte is replaced and the "(" after it is kept,
    // while an encoded surrogate gives one U+FFFD for each of its three bytes.
    const struct {
        const char* name;
        std::string written;
        std::string expected;
    } cases[] = {
        {"nul inside", std::string("ab\0cd", 5), "ab" + fffd + "cd"},
        {"control characters",
         "a\x01"
         "b\x1F",
         "a" + fffd + "b" + fffd},
        {"U+FFFE and U+FFFF", "\xEF\xBF\xBE.\xEF\xBF\xBF", fffd + "." + fffd},
        {"cut sequence", "\xC3(", fffd + "("},
        {"lone continuation byte", "x\x80", "x" + fffd},
        {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
    };
    TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = dir.path() + "text.plist";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        // The same bad text goes into the key and the value. That makes two strings to repair in
        // one file, yet just one log line is expected.
        ASSERT_TRUE(files->writeValueMapToFile(ValueMap{{"k" + c.written, Value(c.written)}}, path));
        EXPECT_EQ(capture.lines().size(), 1u);
        const std::string text = files->getStringFromFile(path);
        // The raw file is examined before it is parsed, so a lenient reader cannot cover up a bad
        // character.
        EXPECT_TRUE(onlyXmlCharacters(text));
        ValueMap read = files->getValueMapFromFile(path);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read["k" + c.expected], Value(c.expected));
    }
    // The opposite case: tab, line feed, carriage return, DEL and a U+FFFD that was there from the
    // start are all legal in XML, so nothing is logged.
    engine::LogCapture capture;
    ASSERT_TRUE(files->writeValueMapToFile(ValueMap{{"k", Value("tab\tline\nreturn\r \x7F \xEF\xBF\xBD")}}, path));
    EXPECT_TRUE(capture.lines().empty());
}

// Counts vectors only: one level is [1], two levels are [[1]]. The loop starts at 1 because the
// first vector is already there, so any count below 1 also gives [1].
Value nestedVectors(int levels) {
    Value v{ValueVector{Value(1)}};
    for (int i = 1; i < levels; ++i) v = Value(ValueVector{v});
    return v;
}

// One limit for reading and writing: what may be read may be written and
// read again; one level more is refused both ways, with one log line.
TEST(PlistTest, ReadingAndWritingShareOneNestingLimit) {
    constexpr int limit = engine::plist::kMaxNesting;
    TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = dir.path() + "deep.plist";
    // Running with and without the plist element shows that the wrapper does not count as a level.
    for (bool wrapped : {false, true}) {
        SCOPED_TRACE(wrapped ? "with the plist element" : "without it");
        auto wrap = [wrapped](const std::string& s) { return wrapped ? "<plist>" + s + "</plist>" : s; };
        const std::string atLimit = wrap(nestedArrays(limit));
        ValueVector read = files->getValueVectorFromData(atLimit.data(), atLimit.size());
        // The outermost array holds just the next one, however deep the text goes.
        ASSERT_EQ(read.size(), 1u);
        ASSERT_TRUE(files->writeValueVectorToFile(read, path));
        EXPECT_EQ(files->getValueVectorFromFile(path), read);

        // Declared after the accepted reads and writes, so it counts only the refusal that
        // follows.
        engine::LogCapture capture;
        const std::string beyond = wrap(nestedArrays(limit + 1));
        EXPECT_TRUE(files->getValueVectorFromData(beyond.data(), beyond.size()).empty());
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    // The innermost vector holds a number here, which shows that a plain value adds no level of
    // its own.
    ASSERT_TRUE(files->writeValueVectorToFile(nestedVectors(limit).asValueVector(), path));
    EXPECT_EQ(Value(files->getValueVectorFromFile(path)), nestedVectors(limit));
    engine::LogCapture capture;
    EXPECT_FALSE(files->writeValueVectorToFile(nestedVectors(limit + 1).asValueVector(), path));
    // The dict is a level too: one for the map and limit for the vectors make limit + 1, so this
    // is refused like the line above.
    EXPECT_FALSE(files->writeValueMapToFile(ValueMap{{"a", nestedVectors(limit)}}, path));
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST(PlistTest, DamagedOrMissingFileLogsOnce) {
    TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    std::string damaged = dir.write("bad.plist", "<plist><dict><key>");
    std::string empty = dir.write("empty.plist", "");
    // The three files fail at different points: one cannot be parsed, one has no content and one
    // does not exist.
    for (const std::string& path : {damaged, empty, dir.path() + "missing.plist"}) {
        SCOPED_TRACE(path);
        engine::LogCapture capture;
        EXPECT_TRUE(files->getValueMapFromFile(path).empty());
        // Exactly one line, so the file layer and the parser must not both report the same
        // failure.
        EXPECT_EQ(capture.lines().size(), 1u);
    }
}

} // namespace
