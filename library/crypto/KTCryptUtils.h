#pragma once

#include <cstddef>
#include <string>

// Text-in, text-out encodings, digests and symmetric ciphers over Crypto++.
// Every argument and result is a byte string (it may hold any byte). Keys
// and initialisation vectors are always passed in; nothing secret is kept
// here. No shared state: any thread may call these.
class KTCryptUtils {
public:
    KTCryptUtils() = delete;

    // Standard Base64 with "=" padding on one line (no line breaks at all).
    static std::string base64Encode(const std::string& data);
    // Characters outside the Base64 alphabet are skipped.
    static std::string base64Decode(const std::string& text);
    // Two upper-case hexadecimal digits per byte, nothing between them.
    static std::string hexEncode(const std::string& data);
    // Either case; characters outside 0-9, a-f, A-F are skipped.
    static std::string hexDecode(const std::string& text);

    // The MD5 digest as 32 lower-case hexadecimal digits.
    static std::string MD5Digest(const std::string& data);
    // The SHA-256 digest as its 32 raw bytes.
    static std::string SHA256Digest(const std::string& data);

    // Three-key Triple DES (DES-EDE3) in CBC mode with PKCS #7 padding; the
    // key is fitted to 24 bytes and the IV to 8 (generateFixLengthByteArray).
    // Raw cipher bytes in and out. Decoding data whose length is not a
    // multiple of 8 or whose padding is damaged throws CryptoPP::Exception.
    static std::string tripleDESEncode(const std::string& key, const std::string& iv, const std::string& data);
    static std::string tripleDESDecode(const std::string& key, const std::string& iv, const std::string& data);
    // AES-128 in CBC mode with PKCS #7 padding; key and IV fitted to 16
    // bytes. Decoding damaged data throws CryptoPP::Exception.
    static std::string AESEncode(const std::string& key, const std::string& iv, const std::string& data);
    static std::string AESDecode(const std::string& key, const std::string& iv, const std::string& data);

    // Fills exactly n bytes of out from text: zeros for an empty text, its
    // first n bytes when it is long enough, else the text repeated and cut.
    static void generateFixLengthByteArray(const std::string& text, unsigned char* out, size_t n);
};
