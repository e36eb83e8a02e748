#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// A temporary folder of sound files for the audio tests, removed afterwards.
class AudioTestFiles {
public:
    AudioTestFiles() {
        _dir = std::filesystem::temp_directory_path() / ("yk-audio-" + std::to_string(getpid()));
        std::filesystem::create_directories(_dir);
    }
    ~AudioTestFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }

    // Writes a file and answers its absolute path.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::string path = (_dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string missing(const std::string& name) const { return (_dir / name).string(); }

    // A mono 16-bit PCM WAV of the given length, a quiet square wave.
    static std::string wav(int milliseconds, int rate = 22050) {
        const uint32_t samples = static_cast<uint32_t>(rate) * milliseconds / 1000;
        std::string out;
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
        };
        auto u16 = [&](uint16_t v) {
            for (int i = 0; i < 2; ++i) out += static_cast<char>(v >> (8 * i));
        };
        out += "RIFF";
        u32(36 + samples * 2);
        out += "WAVEfmt ";
        u32(16);
        u16(1); // PCM
        u16(1); // mono
        u32(static_cast<uint32_t>(rate));
        u32(static_cast<uint32_t>(rate) * 2);
        u16(2);
        u16(16);
        out += "data";
        u32(samples * 2);
        for (uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? 2000 : static_cast<uint16_t>(-2000));
        return out;
    }

private:
    std::filesystem::path _dir;
};
