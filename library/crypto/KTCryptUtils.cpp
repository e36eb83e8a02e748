/*
 * Turns byte strings into other byte strings by pushing them through Crypto++ filter chains. The
 * encodings and digests differ only in the filter they hand to pipe, which collects the output.
 * The ciphers go through cbc first, which fits key and IV to the algorithm's sizes and then uses
 * the same pipe. Each call builds its own filters and cipher state, so calls need no particular
 * order.
 */
#include "KTCryptUtils.h"

// Must come before md5.h: it makes the library expose MD5 as CryptoPP::Weak::MD5, the name used
// below.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/des.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <vector>

namespace {

// One pipeline: the whole input through the filter into a fresh string.
template <class MakeFilter>
std::string pipe(const std::string& input, MakeFilter makeFilter) {
    std::string output;
    // The source owns the filter and the filter owns the sink, so neither is deleted here. The
    // true argument pumps all input and signals its end within the constructor, so output is
    // complete on return.
    CryptoPP::StringSource source(input, true, makeFilter(new CryptoPP::StringSink(output)));
    return output;
}

// Runs data through a keyed CBC transformation with PKCS #7 padding.
template <class Mode>
std::string cbc(const std::string& key, const std::string& iv, const std::string& data, size_t keyLength,
                size_t blockSize) {
    std::vector<unsigned char> fittedKey(keyLength);
    std::vector<unsigned char> fittedIv(blockSize);
    KTCryptUtils::generateFixLengthByteArray(key, fittedKey.data(), keyLength);
    KTCryptUtils::generateFixLengthByteArray(iv, fittedIv.data(), blockSize);
    // The filter only refers to mode, which must therefore outlive the pipe call.
    Mode mode(fittedKey.data(), fittedKey.size(), fittedIv.data());
    return pipe(data, [&](CryptoPP::StringSink* sink) {
        // Padding always adds 1 to 16 bytes with AES: 16 bytes of data encrypt to 32, and empty
        // data to 16.
        return new CryptoPP::StreamTransformationFilter(mode, sink, CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING);
    });
}

} // namespace

std::string KTCryptUtils::base64Encode(const std::string& data) {
    // With line breaks off, the line length of 72 has no effect.
    return pipe(data, [](CryptoPP::StringSink* sink) { return new CryptoPP::Base64Encoder(sink, false, 72); });
}

std::string KTCryptUtils::base64Decode(const std::string& text) {
    return pipe(text, [](CryptoPP::StringSink* sink) { return new CryptoPP::Base64Decoder(sink); });
}

std::string KTCryptUtils::hexEncode(const std::string& data) {
    return pipe(data, [](CryptoPP::StringSink* sink) { return new CryptoPP::HexEncoder(sink, true); });
}

std::string KTCryptUtils::hexDecode(const std::string& text) {
    return pipe(text, [](CryptoPP::StringSink* sink) { return new CryptoPP::HexDecoder(sink); });
}

std::string KTCryptUtils::MD5Digest(const std::string& data) {
    CryptoPP::Weak::MD5 md5;
    return pipe(data, [&](CryptoPP::StringSink* sink) {
        // The digest leaves the hash filter at the end of input, so empty data still gives 32
        // digits.
        return new CryptoPP::HashFilter(md5, new CryptoPP::HexEncoder(sink, false));
    });
}

std::string KTCryptUtils::SHA256Digest(const std::string& data) {
    CryptoPP::SHA256 sha;
    return pipe(data, [&](CryptoPP::StringSink* sink) { return new CryptoPP::HashFilter(sha, sink); });
}

std::string KTCryptUtils::tripleDESEncode(const std::string& key, const std::string& iv, const std::string& data) {
    return cbc<CryptoPP::CBC_Mode<CryptoPP::DES_EDE3>::Encryption>(key, iv, data, CryptoPP::DES_EDE3::KEYLENGTH,
                                                                   CryptoPP::DES_EDE3::BLOCKSIZE);
}

std::string KTCryptUtils::tripleDESDecode(const std::string& key, const std::string& iv, const std::string& data) {
    return cbc<CryptoPP::CBC_Mode<CryptoPP::DES_EDE3>::Decryption>(key, iv, data, CryptoPP::DES_EDE3::KEYLENGTH,
                                                                   CryptoPP::DES_EDE3::BLOCKSIZE);
}

std::string KTCryptUtils::AESEncode(const std::string& key, const std::string& iv, const std::string& data) {
    return cbc<CryptoPP::CBC_Mode<CryptoPP::AES>::Encryption>(key, iv, data, CryptoPP::AES::DEFAULT_KEYLENGTH,
                                                              CryptoPP::AES::BLOCKSIZE);
}

std::string KTCryptUtils::AESDecode(const std::string& key, const std::string& iv, const std::string& data) {
    return cbc<CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption>(key, iv, data, CryptoPP::AES::DEFAULT_KEYLENGTH,
                                                              CryptoPP::AES::BLOCKSIZE);
}

void KTCryptUtils::generateFixLengthByteArray(const std::string& text, unsigned char* out, size_t n) {
    // Also keeps the modulo below from dividing by zero.
    if (text.empty()) {
        std::fill(out, out + n, 0);
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        // "abc" with n = 8 gives "abcabcab"; with n = 2 it gives "ab".
        out[i] = static_cast<unsigned char>(text[i % text.size()]);
    }
}
