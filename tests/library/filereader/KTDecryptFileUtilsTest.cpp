// The decrypting reader as the engine sees it: scrambled files read plain
// through every FileUtils read, plain files pass unchanged, and switching it
// off or on again behaves.
#include "library/filereader/KTDecryptFileUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "library/crypto/KTCryptUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Data;
using engine::FileUtils;

Data dataOf(const std::string& bytes) {
    Data d;
    d.copy(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return d;
}

class DecryptFileUtilsTest : public ::testing::Test {
protected:
    // The reader is one object for the whole process and replaces the engine's FileUtils while it
    // is on. Switching it off here keeps a key from reaching the next test; no key is needed for
    // that.
    void TearDown() override { reader->setDecryptEnabled(false, nullptr); }

    // Scrambled with `key`, as the resource tool writes it.
    std::string scrambled(const std::string& key, const std::string& plain) {
        // Leaves the reader switched on with this key, so a test that needs another state has to
        // set it after its last call here. These are EXPECT checks because ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(reader->setDecryptEnabled(true, key.c_str()));
        Data d = dataOf(plain);
        EXPECT_TRUE(reader->scrambleData(d));
        return d.toString();
    }

    // Asks for the FileUtils instance on each read, since setDecryptEnabled exchanges it; a
    // pointer kept from before would read through the wrong one.
    std::string read(const std::string& path) { return FileUtils::getInstance()->getDataFromFile(path).toString(); }

    KTDecryptFileUtils* reader = KTDecryptFileUtils::getInstance();
    TempDir dir;
};

TEST_F(DecryptFileUtilsTest, ScrambledFilesReadPlainThroughEveryEngineRead) {
    const std::string plist =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>name</key><string>tile</string></dict></plist>";
    // The explicit length keeps the leading zero byte, which would otherwise end the string at
    // once.
    const std::string binary("\x00\x4b\xd7\x1e\xff\x80 mixed", 11);
    const std::string plistPath = dir.write("a.plist", scrambled("secret", plist));
    const std::string binaryPath = dir.write("b.bin", scrambled("secret", binary));
    const std::string plainPath = dir.write("c.txt", "stored as is");

    ASSERT_TRUE(reader->setDecryptEnabled(true, "secret"));
    // Switching on makes the reader the engine's own FileUtils. That is why the data, string and
    // value map reads below all decrypt without knowing about it.
    EXPECT_EQ(FileUtils::getInstance(), reader->getFileUtilsInstance());
    EXPECT_EQ(read(binaryPath), binary);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(plistPath), plist);
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromFile(plistPath).at("name").asString(), "tile");
    EXPECT_EQ(read(plainPath), "stored as is");
}

TEST_F(DecryptFileUtilsTest, UnmarkedDataIsLeftAsStoredAndTheBareMarkerIsEmpty) {
    ASSERT_TRUE(reader->setDecryptEnabled(true, "k"));
    // Scrambling empty data leaves just the marker, which gives the test its bytes without
    // spelling them out.
    Data marker = dataOf("");
    ASSERT_TRUE(reader->scrambleData(marker));
    ASSERT_EQ(marker.getSize(), KTDecryptFileUtils::kMarkerSize);
    const std::string bareMarker = marker.toString();

    // None of these ends with the whole marker: some are too short, one lacks its first byte, one
    // has a wrong last byte and one ends with just its first two. Data shorter than the marker
    // must be ruled out before its end is compared.
    const std::string cases[] = {"",
                                 "a",
                                 "ab",
                                 "abc",
                                 bareMarker.substr(1),
                                 bareMarker.substr(0, 2) + "x",
                                 "text that ends with part of it" + bareMarker.substr(0, 2)};
    for (const std::string& stored : cases) {
        Data d = dataOf(stored);
        reader->decryptData(d);
        EXPECT_EQ(d.toString(), stored);
    }
    // The marker alone counts as scrambled data with nothing in it, so it reads as empty and not
    // as its own bytes.
    Data d = dataOf(bareMarker);
    reader->decryptData(d);
    EXPECT_EQ(d.getSize(), 0u);
    EXPECT_EQ(read(dir.write("marker.bin", bareMarker)), "");
}

TEST_F(DecryptFileUtilsTest, SwitchedOffReadsTheStoredBytesAndOnAgainUsesTheNewKey) {
    const std::string plain = "level data";
    const std::string stored = scrambled("first", plain);
    const std::string path = dir.write("level.bin", stored);
    // Makes sure scrambling changed the text; otherwise the comparisons with the stored bytes
    // would prove nothing.
    ASSERT_NE(stored.substr(0, plain.size()), plain);

    ASSERT_TRUE(reader->setDecryptEnabled(false, "ignored"));
    EXPECT_NE(FileUtils::getInstance(), reader->getFileUtilsInstance());
    EXPECT_EQ(read(path), stored);

    ASSERT_TRUE(reader->setDecryptEnabled(true, "second"));
    // A wrong key is not reported: switching on succeeds and the read gives other bytes than the
    // plain text. Giving the right key afterwards is enough, as the file itself was never changed.
    EXPECT_NE(read(path), plain);
    ASSERT_TRUE(reader->setDecryptEnabled(true, "first"));
    EXPECT_EQ(read(path), plain);
}

TEST_F(DecryptFileUtilsTest, TheTableUsesTheKeyRepeatedOrCutTo256Bytes) {
    // 600 bytes go through the 256-byte table twice and 88 bytes into a third round, so a
    // difference anywhere in the table would show.
    const std::string plain(600, 'z');
    const std::string long300 = std::string(256, 'q') + std::string(44, 'r');
    struct Case {
        const char* name;
        std::string key;
        std::string sameAs;
    };
    const Case cases[] = {
        {"one byte is that byte repeated", "x", std::string(256, 'x')},
        {"a short key repeats from its first byte", "abc",
         [] {
             // 86 copies make 258 bytes, and the cut to 256 ends on an "a". The key therefore
             // stops in the middle of a copy, and the table does not hold whole repeats.
             std::string s;
             while (s.size() < 256) s += "abc";
             return s.substr(0, 256);
         }()},
        {"bytes after the 256th are not used", long300, std::string(256, 'q')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scrambled(c.key, plain), scrambled(c.sameAs, plain));
    }
    // Without this check the comparisons above would also pass if the key had no effect at all.
    EXPECT_NE(scrambled("x", plain), scrambled("y", plain));
}

TEST_F(DecryptFileUtilsTest, ScrambledBytesStayFixedForTheResourceTool) {
    // The tool and the reader share the scheme's constants: these bytes pin
    // them (and the signed reading of key bytes above 0x7f).
    struct Case {
        std::string key;
        std::string plain;
        std::string hex;
    };
    // Stored data is the plain length plus three: 11 bytes of text become 28 hex digits, or 14
    // bytes, and 8 zero bytes become 22 digits, or 11 bytes.
    const Case cases[] = {
        {"key", "hello world", "b234a724c119d273e47f1d4bd71e"},
        {"\xff\x80z", std::string(8, '\0'), "6ede6a6ada6666d64bd71e"},
    };
    for (const Case& c : cases) {
        std::string hex;
        // Reading the bytes as unsigned keeps the shift within 0..15: 0xb2 gives digits 11 and 2,
        // "b2". A signed char would make the index negative.
        for (unsigned char ch : scrambled(c.key, c.plain)) {
            static const char digits[] = "0123456789abcdef";
            hex += digits[ch >> 4];
            hex += digits[ch & 15];
        }
        EXPECT_EQ(hex, c.hex);
    }
    // Beyond the table's length, with a key that drives the running sum negative.
    std::string ramp;
    // Every byte value once, then four zero bytes, makes 260 bytes, four more than the table
    // holds. The digest stands in for a hex string of that length.
    for (int i = 0; i < 256; ++i) ramp += static_cast<char>(i);
    ramp += std::string(4, '\0');
    EXPECT_EQ(KTCryptUtils::MD5Digest(scrambled("\x80", ramp)), "55b142aad2e8da585946cabcb4349d26");
}

TEST_F(DecryptFileUtilsTest, AnEmptyKeyIsRefusedAndChangesNothing) {
    const std::string path = dir.write("f.bin", scrambled("kept", "payload"));
    ASSERT_TRUE(reader->setDecryptEnabled(true, "kept"));
    for (const char* key : {static_cast<const char*>(nullptr), ""}) {
        // A new capture for each key, so the count of one line belongs to this call alone.
        engine::LogCapture log;
        EXPECT_FALSE(reader->setDecryptEnabled(true, key));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(FileUtils::getInstance(), reader->getFileUtilsInstance());
        EXPECT_EQ(read(path), "payload");
    }
    // The same refusal from the switched-off state: a failed call must not install the reader
    // either.
    ASSERT_TRUE(reader->setDecryptEnabled(false, nullptr));
    engine::LogCapture log;
    EXPECT_FALSE(reader->setDecryptEnabled(true, ""));
    EXPECT_NE(FileUtils::getInstance(), reader->getFileUtilsInstance());
}

} // namespace
