#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes. path() ends in '/'.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ykutils-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern + "/";
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }

    // Writes text to path() + name and returns the full path.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string full = _path + name;
        std::ofstream(full, std::ios::binary) << text;
        return full;
    }

private:
    std::string _path;
};

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
