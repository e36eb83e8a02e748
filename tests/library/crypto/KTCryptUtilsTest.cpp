// Encodings, digests and the two CBC ciphers against known vectors.
#include "library/crypto/KTCryptUtils.h"

#include <gtest/gtest.h>

#include <cryptopp/cryptlib.h>

namespace {

// Checks the KTCryptUtils helpers against fixed expected values, mostly by walking tables of
// cases. The cipher tests lean on the earlier ones: keys and vectors are written in hex and
// decoded here, and cipher texts are compared after hexEncode, so a broken hex codec would make
// them fail as well. The last test turns to damaged input, which has to surface as a Crypto++
// exception.
std::string bytes(const char* hex) { return KTCryptUtils::hexDecode(hex); }

TEST(KTCryptUtilsTest, DigestsAreStandardAndInTheirFormats) {
    struct Case {
        // A std::string rather than a C string, so that a case can hold a zero byte.
        std::string data;
        const char* md5;
        const char* sha256;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {std::string("\0\xff", 2), nullptr, nullptr}, // binary input: format only
    };
    for (const Case& c : cases) {
        const std::string md5 = KTCryptUtils::MD5Digest(c.data);
        ASSERT_EQ(md5.size(), 32u);
        EXPECT_EQ(md5.find_first_not_of("0123456789abcdef"), std::string::npos) << md5;
        // Without an expected value only the MD5 format is checked, and SHA-256 is skipped as
        // well.
        if (c.md5 == nullptr) continue;
        EXPECT_EQ(md5, c.md5);
        const std::string sha = KTCryptUtils::SHA256Digest(c.data);
        // The same size as the MD5 result but another format: MD5 comes as 32 lowercase hex
        // characters for its 16 bytes, SHA-256 as 32 raw bytes. That is why only the latter goes
        // through hexEncode, whose uppercase output the table follows.
        ASSERT_EQ(sha.size(), 32u);
        EXPECT_EQ(KTCryptUtils::hexEncode(sha), c.sha256);
    }
}

TEST(KTCryptUtilsTest, EncodingsRoundTripWithTheirAlphabets) {
    EXPECT_EQ(KTCryptUtils::hexEncode("\x01\xab\xff"), "01ABFF");
    // Decoding takes both letter cases, though encoding gives only uppercase.
    EXPECT_EQ(KTCryptUtils::hexDecode("01abFF"), "\x01\xab\xff");
    EXPECT_EQ(KTCryptUtils::hexDecode("01 ab"), "\x01\xab"); // outside the alphabet: skipped
    // Three bytes fill one group of four characters without padding, and this input reaches '/' of
    // the standard alphabet. The single byte below needs two '=' signs.
    EXPECT_EQ(KTCryptUtils::base64Encode("ab?"), "YWI/");
    EXPECT_EQ(KTCryptUtils::base64Encode("a"), "YQ==");
    EXPECT_EQ(KTCryptUtils::base64Decode("YW\nI/"), "ab?");

    std::string longInput;
    // The cast keeps the low byte, and as 7 is odd, steps of 7 pass through all 256 byte values
    // well within 1000 rounds.
    for (int i = 0; i < 1000; ++i) longInput += static_cast<char>(i * 7);
    const std::string encoded = KTCryptUtils::base64Encode(longInput);
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
    // Each started group of three bytes gives four characters: 1000 bytes make 334 groups, so 1336
    // characters. An inserted line break would also spoil this count.
    EXPECT_EQ(encoded.size(), (longInput.size() + 2) / 3 * 4);
    EXPECT_EQ(KTCryptUtils::base64Decode(encoded), longInput);
}

TEST(KTCryptUtilsTest, FittedKeysRepeatCutOrZeroFill) {
    struct Case {
        std::string text;
        size_t n;
        std::string expected;
    };
    // Text that is too short starts over from its beginning: "key1234567" has 10 characters, so 16
    // bytes take it once and then its first six, "key123".
    const Case cases[] = {
        {"", 4, std::string(4, '\0')},          {"abcdef", 4, "abcd"}, {"abcd", 4, "abcd"}, {"abc", 8, "abcabcab"},
        {"key1234567", 16, "key1234567key123"},
    };
    for (const Case& c : cases) {
        // Filled with 'x' beforehand, so any byte the call leaves unwritten shows up in the
        // comparison, zero fill included.
        std::string out(c.n, 'x');
        KTCryptUtils::generateFixLengthByteArray(c.text, reinterpret_cast<unsigned char*>(out.data()), c.n);
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

// Expected cipher texts are from an independent implementation (NIST
// SP 800-38A F.2.1 for the first AES case).
TEST(KTCryptUtilsTest, CiphersMatchKnownVectorsAndRoundTrip) {
    using Cipher = std::string (*)(const std::string&, const std::string&, const std::string&);
    struct Case {
        const char* what;
        // Both functions take the key, the IV and then the data, so one loop can drive either
        // cipher.
        Cipher encode;
        Cipher decode;
        std::string key, iv, plain;
        const char* cipherHex;
    };
    const std::string desKey = bytes("00409c63d0243109bd5b24f2db8e7218a2f4230f377e400e");
    const std::string desIv = bytes("0001020304050607");
    // Padding is always added, even to whole blocks: 16 bytes of AES input give 32 bytes, and
    // empty 3DES input gives one block of 8. The long-key case expects the same cipher text as the
    // first, since everything past 24 key bytes and 8 IV bytes is dropped.
    const Case cases[] = {
        {"3DES 24-byte key", KTCryptUtils::tripleDESEncode, KTCryptUtils::tripleDESDecode, desKey, desIv, "hello world",
         "052DD4ED9CB8EDE735CAD8E46BBF0C28"},
        {"3DES empty input", KTCryptUtils::tripleDESEncode, KTCryptUtils::tripleDESDecode, desKey, desIv, "",
         "8C45C6184F568863"},
        {"3DES long key is cut", KTCryptUtils::tripleDESEncode, KTCryptUtils::tripleDESDecode, desKey + "ignored",
         desIv + "ignored", "hello world", "052DD4ED9CB8EDE735CAD8E46BBF0C28"},
        {"AES NIST block", KTCryptUtils::AESEncode, KTCryptUtils::AESDecode, bytes("2b7e151628aed2a6abf7158809cf4f3c"),
         bytes("000102030405060708090a0b0c0d0e0f"), bytes("6bc1bee22e409f96e93d7e117393172a"),
         "7649ABAC8119B246CEE98E9B12E9197D8964E0B149C10B7B682E6E39AAEB731C"},
        {"AES short key repeated, empty IV", KTCryptUtils::AESEncode, KTCryptUtils::AESDecode, "key1234567", "",
         "hello world", "BC40DF160A30B2923016268FED021368"},
        {"AES empty key, IV and input", KTCryptUtils::AESEncode, KTCryptUtils::AESDecode, "", "", "",
         "0143DB63EE66B0CDFF9F69917680151E"},
    };
    for (const Case& c : cases) {
        const std::string cipher = c.encode(c.key, c.iv, c.plain);
        EXPECT_EQ(KTCryptUtils::hexEncode(cipher), c.cipherHex) << c.what;
        EXPECT_EQ(c.decode(c.key, c.iv, cipher), c.plain) << c.what;
    }
}

TEST(KTCryptUtilsTest, DamagedCipherTextIsReportedAsTheLibraryError) {
    const std::string cipher = KTCryptUtils::AESEncode("k", "i", "some text");
    std::string badPadding = cipher;
    // XOR with a nonzero value is sure to change the byte. The 9 bytes of text fit in one block,
    // so the change garbles the very block that holds the padding.
    badPadding.back() ^= 0x5a;
    // 15 bytes are one short of an AES block.
    EXPECT_THROW(KTCryptUtils::AESDecode("k", "i", cipher.substr(0, 15)), CryptoPP::Exception);
    EXPECT_THROW(KTCryptUtils::AESDecode("k", "i", badPadding), CryptoPP::Exception);
    // 7 bytes are one short of the 8-byte DES block.
    EXPECT_THROW(KTCryptUtils::tripleDESDecode("k", "i", "1234567"), CryptoPP::Exception);
}

} // namespace
