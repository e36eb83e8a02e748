#include "YKUtils.h"

#include <cstring>

#include "YKUtilsDetail.h"

char** YKUtils::createFileList(const std::string& prefix, int count, int start, int w) {
    if (count <= 0) {
        return nullptr;
    }
    char** list = new char*[static_cast<size_t>(count)];
    for (int i = 0; i < count; ++i) {
        const std::string name = prefix + yk_detail::formatNumber(static_cast<long long>(start) + i, w) + ".png";
        list[i] = new char[name.size() + 1];
        std::memcpy(list[i], name.c_str(), name.size() + 1);
    }
    return list;
}

void YKUtils::deleteFileList(char** list, int count) {
    if (list == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        delete[] list[i];
    }
    delete[] list;
}

std::string YKUtils::createFileName(const std::string& prefix, int n, int w, const char* suffix) {
    return prefix + yk_detail::formatNumber(n, w) + (suffix ? suffix : ".png");
}

std::string YKUtils::createFileNameSuffix(const std::string& prefix, int a, int b, int w) {
    return prefix + yk_detail::formatNumber(a, w) + "-" + yk_detail::formatNumber(b, w) + ".png";
}
